// The registry: HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, kept in the machine prefix as
// registry-export text (user.reg, system.reg). The process is a 64-bit one: HKLM\SOFTWARE
// has its 32-bit view under WOW6432Node, chosen with KEY_WOW64_32KEY.
#pragma once

#include "windef.h"
#include "winerror.h"

typedef DWORD REGSAM;
typedef REGSAM* PREGSAM;

// Each hive is a fixed pseudo-handle made from its number cast through LONG and ULONG_PTR, passed
// as hKey without being opened or closed.
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
// KEY_WOW64_RES is the mask of both view bits, 0x100 | 0x200.
#define KEY_WOW64_64KEY 0x0100u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_WOW64_RES 0x0300u
// 0x20019 is 0x20000 plus KEY_QUERY_VALUE, KEY_ENUMERATE_SUB_KEYS and KEY_NOTIFY; KEY_WRITE's
// 0x20006 likewise adds KEY_SET_VALUE and KEY_CREATE_SUB_KEY.
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_EXECUTE KEY_READ
#define KEY_ALL_ACCESS 0xF003Fu

// The dwType of RegSetValueExW and RegQueryValueExW; REG_DWORD and REG_DWORD_LITTLE_ENDIAN are the
// same number, 4.
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_LINK 6u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u

#define REG_OPTION_NON_VOLATILE 0x0000u
#define REG_OPTION_VOLATILE 0x0001u
// RegCreateKeyExW reports one of these through lpdwDisposition: whether it made the key or found
// it already there.
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

#ifdef __cplusplus
extern "C" {
#endif

LSTATUS WINAPI RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD Reserved, LPWSTR lpClass,
                               DWORD dwOptions, REGSAM samDesired, const void* lpSecurityAttributes,
                               PHKEY phkResult, LPDWORD lpdwDisposition);
// On ERROR_SUCCESS the caller owns *phkResult and closes it with RegCloseKey, as SettledRegistry's
// destructor does.
LSTATUS WINAPI RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired,
                             PHKEY phkResult);
LSTATUS WINAPI RegCloseKey(HKEY hKey);
// lpcbData counts bytes, not characters, for the string types too.
LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                                LPBYTE lpData, LPDWORD lpcbData);
LSTATUS WINAPI RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType,
                              const BYTE* lpData, DWORD cbData);
LSTATUS WINAPI RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName);
// Deletes a key that has no subkeys.
LSTATUS WINAPI RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey);
LSTATUS WINAPI RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName,
                             LPDWORD lpReserved, LPWSTR lpClass, LPDWORD lpcchClass,
                             PFILETIME lpftLastWriteTime);

#ifdef __cplusplus
}
#endif
