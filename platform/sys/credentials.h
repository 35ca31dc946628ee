// Passwords in the desktop's Secret Service (libsecret), filed under a service and an account.
// There is no other store: when no Secret Service is reachable, every call fails with a message
// and nothing is kept anywhere else. Secrets are never written to a log.
#pragma once

#include "platform/rtl/types.h"

// Stores (or replaces) the secret. False with a message in `error` when the store cannot be
// reached or refuses.
bool StorePassword(const String& service, const String& account, const String& secret, String* error = nullptr);
// True with the secret when one is stored. False with an empty `error` when none is stored; false
// with a message when the store cannot be reached.
bool LookupPassword(const String& service, const String& account, String& secret, String* error = nullptr);
// Removes the secret; true also when none was stored. False with a message on failure.
bool DeletePassword(const String& service, const String& account, String* error = nullptr);
