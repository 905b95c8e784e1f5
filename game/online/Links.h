#pragma once
// The seams of the online flow: what its components ask of components that
// other parts provide. A caller finds the provider by object and class name
// and reaches it through the interface below; a scene without the provider
// keeps working, as there is nothing to call.

#include <string>

// Implemented by TokenHolderLegacy on "TokenHolder", the keeper of the typed
// credentials; the web-service client writes the config address to it.
class TokenHolderLink {
public:
    virtual ~TokenHolderLink() = default;
    // TokenHolderLegacy.Global_sGameConfigServerURL.
    virtual void SetGlobalConfigServerURL(const std::string& address) = 0;
};
