/*
 * Gives the application one shared hub that answers what is known about a product code and which
 * window is in front. Code lookups use the product list and the symbol and close-only caches, and
 * fall back to null or false. Window lookups combine the weak registry winArr, the main window in
 * keyWindow and the logical key window m_keyWin, which also follows the user's focus changes. The
 * view getters then map the chosen window to the widget that takes content.
 */
#include "model/LTPublicData.h"

#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "model/ZeroSpreadMo.h"
#include "net/NetInfoManager.h"
#include "platform/NotificationCenter.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QWindow>

#include <utility>

namespace {
LTPublicData* g_hub = nullptr;  // made at first use, lives to the end of the process
} // namespace

LTPublicData& LTPublicData::sharedData()
{
    // g_hub is set after the constructor returns, so nothing the constructor runs may call
    // sharedData(): it would start building a second hub.
    if (!g_hub) g_hub = new LTPublicData;
    return *g_hub;
}

void LTPublicData::forgetSharedForTests()
{
    LTPublicData* old = std::exchange(g_hub, nullptr);
    if (!old) return;
    NotificationCenter::defaultCenter().removeObserver(old);
    // Cuts the connections from the application object, including the focus one, so the old hub no
    // longer tracks the key window.
    QObject::disconnect(QCoreApplication::instance(), nullptr, old, nullptr);
}

LTPublicData::LTPublicData()
{
    netInfo = new NetInfoManager(this);
    followActivation();
    init();
}
LTPublicData::~LTPublicData() = default;

void LTPublicData::setProducts(const QList<std::shared_ptr<QuotationMO>>& list) { products = list; }

std::shared_ptr<QuotationMO> LTPublicData::productFromCode(const QString& code) const
{
    for (const auto& p : products)
        if (p && p->code == code) return p;
    return nullptr;
}

std::shared_ptr<ProductCodeMO> LTPublicData::codeMoWitCode(const QString& code) const
{
    if (code.isEmpty() || codeSysbolCache.isEmpty()) return nullptr;
    // A code without a record gives a null pointer, which isClosedWitCode relies on.
    return codeSysbolCache.value(code);
}

bool LTPublicData::isClosedWitCode(const QString& code) const
{
    const auto mo = codeMoWitCode(code);
    return mo && mo->isClosed_fmt();
}

void LTPublicData::setCloseOnly(bool closeOnly, const QString& code) { closeOnlyDict.insert(code, closeOnly); }

// A code without an entry counts as not restricted.
bool LTPublicData::closeOnly_code(const QString& code) const { return closeOnlyDict.value(code, false); }

void LTPublicData::setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo) { zeroSpread = std::move(mo); }

// ---- window registry and network state

bool LTPublicData::isRegistered(const QWidget* window) const
{
    if (!window) return false;
    for (const auto& w : winArr)
        if (w == window) return true;
    return false;
}

void LTPublicData::removeWin(QWidget* window)
{
    if (winArr.isEmpty() || !window) return;
    // Also sweeps out entries whose window has been destroyed.
    winArr.removeIf([window](const QPointer<BaseWindow>& w) { return !w || w == window; });
}

QWidget* LTPublicData::lastWindow() const
{
    // Runs from the newest entry back and passes over weak entries that have gone null.
    for (auto it = winArr.crbegin(); it != winArr.crend(); ++it)
        if (*it) return it->data();
    return keyWindow.data();
}

QWidget* LTPublicData::frontWin() const
{
    // The null test matters: two empty pointers compare equal, and the registered windows would be
    // skipped.
    if (keyWindow && m_keyWin == keyWindow) return keyWindow.data();
    bool any = false;
    for (const auto& w : winArr) {
        if (!w) continue;
        any = true;
        if (m_keyWin == w) return w.data();
    }
    // With A and then B registered and neither of them key, B is returned.
    if (any) return lastWindow();
    return keyWindow.data();
}

QWidget* LTPublicData::frontWinView() const { return contentViewOf(frontWin()); }

namespace {
// The container view of a BaseWindow, else the window's content view.
QWidget* continerViewOf(QWidget* window)
{
    if (auto* base = qobject_cast<BaseWindow*>(window)) return base->continerView;
    return LTPublicData::contentViewOf(window);
}
} // namespace

QWidget* LTPublicData::frontWinContinerView() const { return continerViewOf(frontWin()); }

QWidget* LTPublicData::successFrontWin() const
{
    for (auto it = winArr.crbegin(); it != winArr.crend(); ++it) {
        if (!*it) continue;
        // The meta-object gives the name, so a subclass without Q_OBJECT reports its nearest base
        // class that has one.
        const QString name = QString::fromLatin1((*it)->metaObject()->className());
        if (!name.contains(u"Confirm") && !name.contains(u"Fail")) return it->data();
    }
    return keyWindow.data();
}

QWidget* LTPublicData::successFrontWinView() const { return contentViewOf(successFrontWin()); }

QWidget* LTPublicData::successFrontWinContinerView() const { return continerViewOf(successFrontWin()); }

BaseWindow* LTPublicData::windowWithClass(const QString& className) const
{
    for (const auto& w : winArr)
        if (w && QLatin1String(w->metaObject()->className()) == className) return w.data();
    return nullptr;
}

BaseWindow* LTPublicData::windowWithStringTag(const QString& stringTag) const
{
    // Untagged windows are left out because a null QString equals an empty one, so an empty search
    // text would match them.
    for (const auto& w : winArr)
        if (w && !w->stringTag.isNull() && w->stringTag == stringTag) return w.data();
    return nullptr;
}

QWidget* LTPublicData::contentViewOf(QWidget* window)
{
    if (!window) return nullptr;
    if (auto* base = qobject_cast<BaseWindow*>(window)) return base->contentView();
    // A main window without a central widget falls through and is returned itself.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) return main->centralWidget();
    return window;
}

void LTPublicData::makeKeyWindow(QWidget* window) { m_keyWin = window; }

void LTPublicData::resignKeyWindow(QWidget* window)
{
    // A late resign from a window that has already lost the key state must not clear its
    // successor.
    if (window && m_keyWin == window) m_keyWin = nullptr;
}

QWidget* LTPublicData::currentKeyWindow() const { return m_keyWin.data(); }

bool LTPublicData::isKeyWindow(const QWidget* window) const
{
    // Holds for a null argument too.
    if (!m_keyWin) return true;
    return window && m_keyWin == window;
}

void LTPublicData::followActivation()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application there is no focus signal, and the key window changes through
    // makeKeyWindow and resignKeyWindow alone.
    if (!app) return;
    // A window the user activates becomes key, when it is the main window or a shown secondary one.
    connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        // Focus is null when no window of the application has it; the key window is kept, so
        // switching to another program changes nothing here.
        if (!focus) return;
        // A widget without a native window has a null handle, which cannot equal the non-null
        // focus. Focus on a window that is neither main nor registered leaves the key window as it
        // was.
        if (keyWindow && keyWindow->windowHandle() == focus) {
            m_keyWin = keyWindow;
            return;
        }
        for (const auto& w : winArr)
            if (w && w->windowHandle() == focus) {
                m_keyWin = w.data();
                return;
            }
    });
}

