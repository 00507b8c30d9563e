/*
 * Serves the profile page and takes its form, with one flag in the ledger's books as the only
 * state that changes. Page and form both pass through `owner`, which gives a user id only when the
 * address carries that account's trade token. The form's answer then runs `complete`, which checks
 * the details in order and sets the flag last, and the page reads the same flag to choose what it
 * shows.
 */
#include "PeerProfile.h"

#include "PeerLedger.h"
#include "PeerTrading.h"
#include "StaticSite.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrlQuery>

namespace {

// Compared by calendar date, not by a count of days.
constexpr int kAdultYears = 18;

// A value as a page's form sends it: "+" for a space, "%2B" for a plus; trimmed.
QString formValue(const QUrlQuery& q, const char* key)
{
    // The value is taken still encoded, so that a "+" standing for a space can be told from a
    // typed plus: "Ann+Lee%2BCo" becomes "Ann Lee+Co". Decoding first would turn both into the
    // same character.
    QString raw = q.queryItemValue(QLatin1String(key), QUrl::FullyEncoded);
    return QUrl::fromPercentEncoding(raw.replace(u'+', QStringLiteral("%20")).toUtf8()).trimmed();
}

} // namespace

QString PeerProfile::complete(const QString& uuid, const Details& d, qint64 nowMs)
{
    // The account is checked before the books are fetched, so an unknown user id never reaches the
    // ledger.
    if (uuid.isEmpty() || !m_trading.accountOf(uuid)) return QStringLiteral("Please log in again.");
    PeerLedger::Books& b = m_ledger.books(uuid);
    if (b.profileComplete) return QStringLiteral("Your profile is already complete.");
    if (d.name.size() < 2 || d.name.size() > 100) return QStringLiteral("Enter your full name.");
    const QDate born = QDate::fromString(d.birthDate, Qt::ISODate);
    // Today is the UTC date of `nowMs`, so the age limit does not depend on the machine's time
    // zone.
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).date();
    if (!born.isValid() || born > today || born.year() < 1900) return QStringLiteral("Enter your date of birth.");
    // Someone born on 2006-03-10 is refused on 2024-03-09, because the eighteenth birthday is
    // still later than today, and accepted the day after.
    if (born.addYears(kAdultYears) > today) return QStringLiteral("You must be 18 or older to open a real account.");
    if (d.country.isEmpty() || d.country.size() > 60) return QStringLiteral("Enter your country of residence.");
    static const QRegularExpression documentNumber(QStringLiteral("^[A-Za-z0-9 -]{5,20}$"));
    if (!documentNumber.match(d.document).hasMatch()) return QStringLiteral("Enter the number of your passport or ID card.");
    // The only write, placed after every check, so a refused form leaves the books unchanged.
    b.profileComplete = true;
    return QString();
}

void PeerProfile::installPages(StaticSite& site)
{
    // An empty token is refused outright, so an account whose own token is empty cannot be matched
    // by an address that carries none.
    auto owner = [this](const QUrlQuery& q) {
        const QString uuid = q.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded);
        const QString token = q.queryItemValue(QStringLiteral("tradeToken"), QUrl::FullyDecoded);
        const PeerTrading::Account* a = m_trading.accountOf(uuid);
        return a && !token.isEmpty() && a->token == token ? uuid : QString();
    };
    // The account is the trading account every other page shows ("Live · USD", as the deposit
    // page); the identity rows say what the books hold, and the form shows only while the
    // profile is incomplete.
    auto page = [this, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        const bool known = !uuid.isEmpty();
        // The books are read only for a known user. Of the start, done and login blocks exactly
        // one is left visible: login for an unknown visitor, start while the profile is
        // incomplete, done afterwards.
        const bool done = known && m_ledger.books(uuid).profileComplete;
        return StaticSite::pageWith(QStringLiteral("profile.html"),
                                    {{QStringLiteral("identity"), done ? QStringLiteral("Verified") : QStringLiteral("Not verified")},
                                     {QStringLiteral("documents"), done ? QStringLiteral("Uploaded") : QStringLiteral("Not uploaded")},
                                     {QStringLiteral("startHidden"), done || !known ? QStringLiteral("hidden") : QString()},
                                     {QStringLiteral("doneHidden"), done ? QString() : QStringLiteral("hidden")},
                                     {QStringLiteral("loginHidden"), known ? QStringLiteral("hidden") : QString()}});
    };
    const QByteArray html = "text/html; charset=utf-8";
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("profile"), page, html);
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("profile.html"), page, html);
    auto answer = [this, owner](const QUrlQuery& q) {
        const QString uuid = owner(q);
        // The braces fill `Details` in the order its fields are declared: name, birth date,
        // country, document.
        const QString error = uuid.isEmpty() ? QStringLiteral("Please log in again.")
                                             : complete(uuid, {formValue(q, "name"), formValue(q, "birth"), formValue(q, "country"), formValue(q, "document")},
                                                        QDateTime::currentMSecsSinceEpoch());
        const QJsonObject o = error.isEmpty() ? QJsonObject{{QStringLiteral("message"), QStringLiteral("Your profile is complete.")}, {QStringLiteral("complete"), true}}
                                              : QJsonObject{{QStringLiteral("error"), error}};
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    site.setDynamicPage(StaticSite::kSitePrefix + QStringLiteral("profile/complete.json"), answer, "application/json");
}
