#pragma once

#include <cstdint>
#include <string>

namespace Hox {

// The flags of IFramework::SendEvent.
inline constexpr std::int32_t kFrameworkNotice = 0;
inline constexpr std::int32_t kProviderEvent = 1;

// The host's object. It must outlive the providers that it is given to, and accept calls from
// several threads at once. A module holds no lock while it calls. Texts are UTF-8.
//
// The reserved operations are the host's own business: they keep the three that a module calls at
// entries 16, 17 and 22 of the table.
class IFramework {
public:
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}

    // The notice is a compact JSON object.
    virtual void SendEvent(const std::string& notice, std::int32_t flag) = 0;

    // Fails by raising a HoxException. LimitExceededException also fails the parent's creation.
    virtual void CreateChildNode(const std::string& providerClass, const std::string& name,
                                 const std::string& config) = 0;

    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}

    virtual std::string GetInstanceName() = 0;

protected:
    ~IFramework() = default;
};

}  // namespace Hox
