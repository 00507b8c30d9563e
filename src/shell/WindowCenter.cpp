// The window centre's core: the record of what was opened, the placeholder windows of screens not
// built yet, the pop-up actions kept for tests, and the main window's own operations. The screens
// of each subsystem open in WindowCenter_<subsystem>.cpp.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/DomainConfig.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <algorithm>

namespace {

QList<WindowCenter::Opened>& openedList()
{
    static QList<WindowCenter::Opened> list;
    return list;
}

struct PopupActions {
    std::function<void()> button;
    std::function<void()> shut;
};

QHash<QString, PopupActions>& popupActions()
{
    static QHash<QString, PopupActions> actions;
    return actions;
}

bool runAction(const QString& name, bool button)
{
    const auto it = popupActions().constFind(name);
    if (it == popupActions().constEnd()) return false;
    const std::function<void()> fn = button ? it->button : it->shut;
    if (!fn) return false;
    fn();
    return true;
}

} // namespace

// ---- the record

const QList<WindowCenter::Opened>& WindowCenter::opened() { return openedList(); }

QStringList WindowCenter::openedNames()
{
    QStringList names;
    for (const auto& o : openedList())
        names << o.name;
    return names;
}

void WindowCenter::clearOpened() { openedList().clear(); }

void WindowCenter::recordOpen(const QString& name, const QVariantMap& args)
{
    // Only the latest are kept: a long run opens windows without end.
    QList<Opened>& list = openedList();
    if (list.size() >= kKeptOpened) list.remove(0, list.size() - kKeptOpened + 1);
    list.append({name, args});
}

bool WindowCenter::runButtonAction(const QString& name) { return runAction(name, true); }
bool WindowCenter::runShutAction(const QString& name) { return runAction(name, false); }

// ---- helpers of the subsystem files

namespace WindowCenterParts {

QString staticBase() { return DomainConfig::sharedData().static_domain_url(); }

void recordPopup(const QString& name, const QVariantMap& args, std::function<void()> button, std::function<void()> shut)
{
    popupActions().insert(name, {std::move(button), std::move(shut)});
    WindowCenter::recordOpen(name, args);
}

QVariantMap responseArgs(const LTResponse& r)
{
    return {{QStringLiteral("code"), r.code()}, {QStringLiteral("message"), r.message()}, {QStringLiteral("link"), r.link()}};
}

} // namespace WindowCenterParts

// ---- routing without a window

void WindowCenter::tokenTimeOuntAlert() { NotificationCenter::defaultCenter().post(NFCK_TokenTimeOut); }

bool WindowCenter::offersUpdate(const QString& offered, const QString& running)
{
    // A plain text comparison: the server may offer an older build to withdraw a release.
    return offered != running;
}

// ---- main window

void WindowCenter::toggleMainFullScreen()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main) return;
    if (main->isFullScreen()) main->showNormal();
    else main->showFullScreen();
}
