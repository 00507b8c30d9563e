#include "web/WebProfile.h"

#include <QDebug>
#include <QList>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

std::function<bool(const QUrl&)>& filter()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}

QList<QUrl>& blocked()
{
    static QList<QUrl> list;
    return list;
}

class RequestGate final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (filter() && !filter()(url)) {
            blocked().append(url);
            info.block(true);
        }
    }
};

// In-app links never load anything: the navigation policy takes them before a request is made.
class InAppLinkRefusal final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

const char* const kInAppSchemes[] = {"zelmar", "qorvexvantro"};

} // namespace

namespace WebProfile {

QWebEngineProfile* shared()
{
    // The client's own link schemes are ordinary navigations, so the pages' navigation policy sees
    // every one of them (the platform would otherwise hand unknown schemes to the desktop).
    static const bool schemes = [] {
        for (const char* name : kInAppSchemes) {
            QWebEngineUrlScheme scheme(name);
            scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
            QWebEngineUrlScheme::registerScheme(scheme);
        }
        return true;
    }();
    Q_UNUSED(schemes);
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        profile->setUrlRequestInterceptor(new RequestGate(profile));
        auto* refusal = new InAppLinkRefusal(profile);
        for (const char* name : kInAppSchemes) profile->installUrlSchemeHandler(name, refusal);
        // Pages never start downloads; a request that gets here anyway is refused.
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest* download) {
            qInfo() << "download action";
            download->cancel();
            qInfo() << "download fails action";
        });
    }
    return profile;
}

void setRequestFilter(std::function<bool(const QUrl&)> f) { filter() = std::move(f); }

QList<QUrl> blockedRequests() { return blocked(); }

} // namespace WebProfile
