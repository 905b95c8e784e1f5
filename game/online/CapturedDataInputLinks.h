#pragma once
// What the web-service client asks of the token holder on "TokenHolder":
// the client finds it by object and class name and reaches it through the
// interface.

#include <string>

class CapturedDataInput;

// Implemented by TokenHolderLegacy, the keeper of the typed credentials.
class TokenHolderLink {
public:
    virtual ~TokenHolderLink() = default;
    // TokenHolderLegacy.Global_sGameConfigServerURL.
    virtual void SetGlobalConfigServerURL(const std::string& address) = 0;
};
