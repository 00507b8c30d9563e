#pragma once
#include "support/NetFixture.h"

#include <QString>
#include <QVariant>

#include <functional>

class BaseWebView;
class QWebEngineView;

// The simulated broker with its CA trusted by Qt WebEngine, and the helpers web tests share.
class WebTest : public NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A page of the broker's web site: trusted, or on the loopback name no deployment trusts.
    QString trustedPage(const QString& path) const { return peer.staticSiteUrl() + path; }
    QString untrustedPage(const QString& path) const;

    // Loads the address into the view (raw, as given) and waits for the load to end.
    static bool loadRaw(BaseWebView* view, const QString& address);
    // Waits for the view's next load to end after `start` ran.
    static bool loadWith(QWebEngineView* view, const std::function<void()>& start);
    // The value of a script in the shown page (invalid when none came in time).
    static QVariant evaluate(QWebEngineView* view, const QString& script);
    // Runs the script in the page, then lets the client handle what it posted.
    static void runInPage(QWebEngineView* view, const QString& script);
    // The events and translation answers the page received, as JSON text.
    static QString received(QWebEngineView* view);
};
