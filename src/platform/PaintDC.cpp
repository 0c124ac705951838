/*
 * Holds a QPainter on the dialog's widget for one paint pass; the painter is created in the
 * constructor and ends when CPaintDC is destroyed.
 */
#include "platform/PaintDC.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>

#include "platform/Dialog.h"
#include "platform/WindowsConstants.h"

CPaintDC::CPaintDC(CDialog& dialog) : painter_(std::make_unique<QPainter>(dialog.Widget())) {}

CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseIconBackground() {
    // The device is the widget passed to the constructor, so the cast holds.
    const QWidget* widget = static_cast<QWidget*>(painter_->device());
    painter_->fillRect(widget->rect(), widget->palette().window());
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (icon == nullptr) return;
    icon->paint(painter_.get(), x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
}
