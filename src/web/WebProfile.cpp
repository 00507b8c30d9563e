#include "web/WebProfile.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include <utility>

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

QWebEngineProfile*& current()
{
    static QWebEngineProfile* profile = nullptr;
    return profile;
}

// Live pages per profile: a profile may only go once no page uses it.
QHash<QWebEngineProfile*, int>& pageCounts()
{
    static QHash<QWebEngineProfile*, int> counts;
    return counts;
}

void releaseIfUnused(QWebEngineProfile* profile)
{
    if (!profile || profile == current() || pageCounts().value(profile) > 0) return;
    pageCounts().remove(profile);
    profile->deleteLater();
}

void prepare(QWebEngineProfile* profile)
{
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

// The logout ends the login's profile. Observed from the first page on, so before any web view's
// own logout handler, which makes its next page on the fresh profile.
void endLoginAtLogout()
{
    static QObject* owner = new QObject;
    NotificationCenter::defaultCenter().addObserver(owner, NFCK_Logout, [](const Notification&) {
        QWebEngineProfile* ended = std::exchange(current(), nullptr);
        releaseIfUnused(ended);
    });
}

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
        endLoginAtLogout();
        return true;
    }();
    Q_UNUSED(schemes);
    if (!current()) {
        // No storage name: off the record, nothing of it is written to disk.
        current() = new QWebEngineProfile;
        prepare(current());
    }
    return current();
}

void keepFor(QWebEnginePage* page)
{
    QWebEngineProfile* profile = page ? page->profile() : nullptr;
    if (!profile) return;
    ++pageCounts()[profile];
    QPointer<QWebEngineProfile> kept(profile);
    QObject::connect(page, &QObject::destroyed, [kept] {
        if (!kept) return;
        if (--pageCounts()[kept.data()] <= 0) releaseIfUnused(kept.data());
    });
}

void setRequestFilter(std::function<bool(const QUrl&)> f) { filter() = std::move(f); }

QList<QUrl> blockedRequests() { return blocked(); }

} // namespace WebProfile
