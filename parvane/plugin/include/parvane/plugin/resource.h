// Resource ids of the plug-in entry.
#pragma once

// The application's title, which captions the framework's message boxes.
#define AFX_IDS_APP_TITLE 57344
