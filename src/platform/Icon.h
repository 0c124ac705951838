#pragma once

class QIcon;

// A handle on one of the program's icons; icons live until the application ends.
using HICON = const QIcon*;

// The icon resource `id`: the Qt resource ":/icons/<id>.svg" drawn at the usual icon sizes.
// nullptr when the program holds no such resource.
HICON LoadIcon(int id);

// SM_CXICON and SM_CYICON: the size at which icons are drawn, in pixels.
int GetSystemMetrics(int index);
