#pragma once

#include <windows.h>

#include <bcrypt.h>

#include <string>

#include "framework/unique_handle.h"

namespace Hox {

// SHA-256 hashes as 64 upper-case hexadecimal digits, or empty when the file can't be read to its
// end. Paths are as DiskFile takes them. Both operations return the text that they set.
class HashUtils {
public:
    HashUtils();
    virtual ~HashUtils() = default;

    // The hash that a signature covers. Empty too for a file that is no sound PE image.
    std::string& GetPE256(std::string& hash, const std::string& path) const;

    // The hash of the whole file.
    std::string& GetSHA256(std::string& hash, const std::string& path) const;

private:
    static void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm);

    // Null when not ready. Not shared by the process, or it would be closed under the loader lock.
    UniqueHandle<BCRYPT_ALG_HANDLE, CloseAlgorithm> algorithm_;
};

}  // namespace Hox
