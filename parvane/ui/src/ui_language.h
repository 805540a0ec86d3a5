// The host's user-interface language as the tool window's captions use it.
#pragma once

// True when the host's user-interface language is Chinese (PRC, 2052). A host that cannot
// tell its language counts as not Chinese, so the captions fall back to English.
bool HostUsesChinese();
