#include "platform/WinApp.h"

#include <QCoreApplication>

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

std::string AfxGetAppName() {
    QString name = QCoreApplication::applicationName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name.toStdString();
}
