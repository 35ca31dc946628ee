// The registry in the runtime's TRegistry shape, kept in per-user SQLite stores.
//
// Storage: HKEY_CURRENT_USER is "registry.db" in the program's configuration folder
// (ConfigFolder(): $XDG_CONFIG_HOME/korvane/, default ~/.config/korvane/). HKEY_LOCAL_MACHINE is
// "registry-machine.db" in the same folder: a user cannot write machine-wide, so the machine part
// is a second per-user store that only serves the callers' fall-back order (user part first, then
// machine part). Other roots have no store; opening keys under them fails.
// Every write is one SQLite transaction (WAL journal), so a crash or a killed process leaves the
// store as it was after the last finished write; several processes may use a store at once.
//
// Keys are texts of levels separated by "\" (as in "Software\Velmora\Korvane\7"); key and value
// names compare without regard to case, and keep the case they were created with. A key given
// with a leading "\" is absolute; without one it is relative to the open key, when one is open.
// With KEY_WOW64_32KEY in the access mask, a key beginning with "Software\" is taken in the 32-bit
// view, "Software\Wow6432Node\...", as the Windows registry redirects it.
//
// Reading a missing text value gives the empty text; reading a missing integer, or a value of the
// other type, raises ERegistryException; a write that cannot be done raises ERegistryException.
#pragma once

#include "platform/rtl/types.h"

#include <cstdint>
#include <memory>
#include <vector>

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

inline constexpr LongWord KEY_QUERY_VALUE = 0x0001;
inline constexpr LongWord KEY_SET_VALUE = 0x0002;
inline constexpr LongWord KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr LongWord KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr LongWord KEY_NOTIFY = 0x0010;
inline constexpr LongWord KEY_CREATE_LINK = 0x0020;
inline constexpr LongWord KEY_WOW64_64KEY = 0x0100;
inline constexpr LongWord KEY_WOW64_32KEY = 0x0200;
inline constexpr LongWord KEY_READ = 0x20019;
inline constexpr LongWord KEY_WRITE = 0x20006;
inline constexpr LongWord KEY_EXECUTE = KEY_READ;
inline constexpr LongWord KEY_ALL_ACCESS = 0xF003F;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class TRegistry {
public:
    TRegistry();
    explicit TRegistry(LongWord AAccess);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return rootKey_; }
    // Changing the root closes the open key.
    void SetRootKey(HKEY root);
    LongWord Access() const { return access_; }
    void SetAccess(LongWord access) { access_ = access; }
    // The open key as given by the caller (without the 32-bit view redirection); empty when none.
    const String& CurrentPath() const { return currentPath_; }
    bool HasCurrentKey() const { return open_; }

    // Opens the key, creating it (and its missing parents) when CanCreate is set.
    bool OpenKey(const String& Key, bool CanCreate);
    // Opens an existing key for reading only; writes through it raise.
    bool OpenKeyReadOnly(const String& Key);
    void CloseKey();
    bool CreateKey(const String& Key);
    // Deletes the key with every key and value below it; false when it does not exist.
    bool DeleteKey(const String& Key);
    bool KeyExists(const String& Key);

    bool ValueExists(const String& Name);
    bool DeleteValue(const String& Name);
    TRegDataType GetDataType(const String& Name);

    String ReadString(const String& Name);
    void WriteString(const String& Name, const String& Value);
    void WriteExpandString(const String& Name, const String& Value);
    Integer ReadInteger(const String& Name);
    void WriteInteger(const String& Name, Integer Value);
    bool ReadBool(const String& Name);
    void WriteBool(const String& Name, bool Value);

    // Names of the open key's direct sub-keys and of its values, in the order of their folded names.
    std::vector<String> GetKeyNames();
    std::vector<String> GetValueNames();
    bool HasSubKeys();

    struct Store;

private:
    Store* store(bool create);
    bool resolve(const String& key, String& given, String& mapped) const;
    bool writable() const;
    [[noreturn]] void failSet(const String& name) const;
    void writeValue(const String& name, int type, const String* text, Integer number);

    HKEY rootKey_ = HKEY_CURRENT_USER;
    LongWord access_ = KEY_ALL_ACCESS;
    LongWord openAccess_ = 0;
    bool open_ = false;
    String currentPath_;  // as given
    String mappedPath_;   // after the view redirection: the stored key
    std::unique_ptr<Store> store_;
};

namespace kv::sys {
// The file of a root's store (UTF-8 path), empty for a root without one.
std::string RegistryStoreFile(HKEY root);
}  // namespace kv::sys
