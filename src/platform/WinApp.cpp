/*
 * AfxGetApp returns the most recently constructed application object, and nullptr again once that
 * object is destroyed.
 */
#include "platform/WinApp.h"

namespace {

CWinApp* application = nullptr;

}  // namespace

CWinApp::CWinApp() {
    application = this;
}

CWinApp::~CWinApp() {
    if (application == this) application = nullptr;
}

CWinApp* AfxGetApp() {
    return application;
}
