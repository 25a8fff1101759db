#include "providers/service/image_path.h"

#include <gmock/gmock.h>

namespace Hox::Test {
namespace {

TEST(ImagePath, IsTheFileThatTheCommandLineStarts) {
    const std::pair<const char*, const char*> cases[] = {
        // Where it ends.
        {R"("C:\Program Files\Tool\tool.exe" /x)", R"(C:\Program Files\Tool\tool.exe)"},
        {R"(C:\Tools\x.system\run.exe)", R"(C:\Tools\x.system\run.exe)"},
        {R"(C:\a.exe\b.sys)", R"(C:\a.exe\b.sys)"},
        {"C:\\run.Exe\t--load C:\\b.sys", R"(C:\run.Exe)"},
        {R"(C:\run.exe/b.sys,1)", R"(C:\run.exe/b.sys)"},
        {R"(C:\RUN.EXE,1)", R"(C:\RUN.EXE)"},
        {R"(C:\run.bat)", ""},
        {"", ""},
        // What stands for the Windows folder.
        {R"(%SystemRoot%\System32\svchost.exe -k netsvcs)", R"(E:\WIN\System32\svchost.exe)"},
        {R"(\SystemRoot\System32\drivers\acpi.sys)", R"(E:\WIN\System32\drivers\acpi.sys)"},
        {R"("%WinDir%\a.exe")", R"(E:\WIN\a.exe)"},
        {R"(%SYSTEMROOT%\a.exe)", R"(E:\WIN\a.exe)"},
        {R"(\SYSTEMROOT\a.sys)", R"(E:\WIN\a.sys)"},
        {R"(\GLOBAL??\SystemRoot\a.sys)", R"(E:\WIN\a.sys)"},
        {R"(system32\drivers\foo.sys)", R"(E:\WIN\system32\drivers\foo.sys)"},
        {R"(\??\system32\a.sys)", R"(E:\WIN\system32\a.sys)"},
        // What doesn't.
        {R"(D:\Windows\System32\a.exe)", R"(D:\Windows\System32\a.exe)"},
        {R"(\??\d:\SystemRoot\a.sys)", R"(d:\SystemRoot\a.sys)"},
        {R"("\\server\System32\a.exe")", R"(\\server\System32\a.exe)"},
        {R"(\??\UNC\server\System32\a.sys)", R"(\\server\System32\a.sys)"},
        {R"(%ProgramFiles%\System32\a.exe)", R"(%ProgramFiles%\System32\a.exe)"},
        {R"("%SystemRoot%System32.exe")", R"(%SystemRoot%System32.exe)"},
        {R"(\SystemRoot.sys)", R"(\SystemRoot.sys)"},
        {R"(tools\a.exe)", R"(tools\a.exe)"},
        // The NT prefix, and folder names that the code page turned into question marks.
        {R"("\??\C:\Apps\??\a.exe")", R"(C:\Apps\??\a.exe)"},
        {R"(C:\??\UNC\a.exe)", R"(C:\??\UNC\a.exe)"},
    };
    for (const auto& [imagePath, file] : cases) {
        EXPECT_EQ(NormalizeImagePath(imagePath, R"(E:\WIN)"), file) << imagePath;
    }
    EXPECT_EQ(NormalizeImagePath(R"(%windir%\a.exe /x)", ""), R"(%windir%\a.exe)");
}

}  // namespace
}  // namespace Hox::Test
