// The author link: the author's web page, kept in the program only enciphered.
#pragma once

#include <string>

// Where the key of the author link can be set: a text of 8 characters under the current
// user's key; without a readable one, the key built into the program.
inline constexpr const char16_t* kSettingsKey = u"Software\\Pandrel\\vellumor";
inline constexpr const char16_t* kAuthorLinkKeyValue = u"AuthorLinkKey";

std::u16string AuthorLinkKey();
// The deciphered address of the author's page.
std::u16string AuthorLinkAddress();
// Opens the address with the shell, maximised; the shell's answer is not examined.
void OpenAuthorLink();
