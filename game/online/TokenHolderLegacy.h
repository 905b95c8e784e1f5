#pragma once
// The keeper of the credentials typed at the last press of the login button
// and of the current login's config address, on the keep-first object
// "TokenHolder". It outlives every scene load and every run restart, so a
// run that starts without a press of the login button logs in again with
// them. It holds them in memory only: nothing of it is stored or logged.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/Links.h"

class TokenHolderLegacy : public engine::Component, public TokenHolderLink {
public:
    static inline engine::Ref<TokenHolderLegacy> instanceRef;
    static TokenHolderLegacy* Instance() { return instanceRef.Get(); }

    std::string username;
    std::string password;
    std::string Global_sGameConfigServerURL;

    void SetGlobalConfigServerURL(const std::string& address) override {
        Global_sGameConfigServerURL = address;
    }

protected:
    void Awake() override;
};
