// The host's user-interface language as the tool window's captions use it.
#pragma once

class CRightView;

// True when the host's user-interface language is Chinese (PRC, 2052). A host that cannot
// tell its language counts as not Chinese, so the captions fall back to English.
bool HostUsesChinese();

// The language the tabs and the card and text pages are labelled in: the options form takes
// its values from its radio buttons, and Chinese turns English on a host that is not Chinese
// (the form keeps that). 0 Chinese, 1 English.
int FollowUiLanguage(CRightView& options);
