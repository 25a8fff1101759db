// The provider object as a host sees it. Hosts rely on the order of the operations.
#pragma once

#include <cstdint>
#include <string>

namespace Hox {

enum class SchemaKind : std::int32_t { Data = 1, Event = 2, Command = 3, Result = 4, Init = 5 };

enum class MarshalResult : std::uint32_t { Copied = 0, NullPointer = 2, BufferTooSmall = 3 };

// Documents are UTF-8 JSON texts. A path names a node of the provider's data document by its
// dotted steps ("0.Name"); the empty path is the whole document. Failures are exceptions: those of
// exceptions.h, or the JSON library's own for a text that can't be parsed or read. Any thread may
// call any operation, from inside a notice too.
class IProvider {
public:
    // Both return the new count, which starts at 0. The last Release waits for the provider's
    // sampling threads, so don't hold a lock that SendEvent needs. A reference that a notice takes
    // meanwhile is good only until that notice returns.
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

    virtual std::string GetModuleProperties() = 0;

    // The path must exist before the document is refreshed: read the empty path first.
    virtual std::string GetData(const std::string& path) = 0;
    virtual std::string GetSchema(const std::string& path, SchemaKind kind) = 0;
    virtual std::string GetPathInfo(const std::string& path) = 0;
    virtual std::string ExecuteCommand(const std::string& path, const std::string& command) = 0;

    virtual void SetValue(const std::string& path, const char* value) = 0;
    virtual void SetValue(const std::string& path, const std::string& value) = 0;
    virtual void SetValue(const std::string& path, double value) = 0;
    virtual void SetValue(const std::string& path, std::int64_t value) = 0;
    virtual void SetValue(const std::string& path, bool value) = 0;

    // Both wait for the event's running sampling thread. From inside a notice of that same event
    // they end its sampling and raise std::system_error with the value EDEADLK. Compare the value
    // alone: the error category is the module's own.
    virtual void RegisterForEvent(const std::string& event, void* unread1, void* unread2,
                                  const std::string& settings) = 0;
    virtual void UnregisterForEvent(const std::string& event) = 0;

    virtual void PassThrough(void* arguments) = 0;

protected:
    ~IProvider() = default;
};

// The same answers, copied into the caller's buffer. *size goes in as the buffer's capacity and
// comes out as the answer's length plus one. A retry with a larger buffer runs the operation again.
class IProviderMarshaled : public IProvider {
public:
    virtual MarshalResult GetModulePropertiesMarshaled(void* unread, char* buffer,
                                                       std::uint32_t* size) = 0;
    virtual MarshalResult GetDataMarshaled(const std::string& path, char* buffer,
                                           std::uint32_t* size) = 0;
    virtual MarshalResult GetSchemaMarshaled(const std::string& path, SchemaKind kind, char* buffer,
                                             std::uint32_t* size) = 0;
    virtual MarshalResult GetPathInfoMarshaled(const std::string& path, char* buffer,
                                               std::uint32_t* size) = 0;
    virtual MarshalResult ExecuteCommandMarshaled(const std::string& path,
                                                  const std::string& command, char* buffer,
                                                  std::uint32_t* size) = 0;

protected:
    ~IProviderMarshaled() = default;
};

}  // namespace Hox
