#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The client's own links ("zelmar://", "qorvexvantro://"): recognises them and maps the action word
// to a window, a left-bar tab or a notification. Links are taken from trusted pages, server replies
// and the push channel; a link never places, closes or pays an order by itself, it only opens
// windows (prefilled) for the user to confirm.
class SchemeCenter final {
public:
    static bool isZMScheme(const QString& link);
    // The link begins with a scheme followed by the word / equals a scheme followed by the word.
    static bool schemeCheck_prefixStr(const QString& word, const QString& link);
    static bool schemeCheck_eqStr(const QString& word, const QString& link);
    static void schemeWithStr(const QString& link);
    static void schemeWithStr(const QString& link, const QString& taskName);
    // {"title", "url"}.
    static QVariantMap dictWihtTitle(const QString& title, const QString& url);
    // A link whose part after "qorvexvantro://" names a web address ("https//host/..." repaired to
    // "https://host/...") opens that address, percent-encoded, in a web window without a title;
    // any other link is dispatched as schemeWithStr does.
    static void appSchemeWithStr(const QString& link);
    // A link from a web page: handled only when the page is trusted; false when refused.
    static bool schemeWithStrFromPage(const QString& link, const QString& pageUrl);

    // Callers that hand over links from server replies and the push channel.
    static bool isInAppLink(const QString& link);
    // Takes an in-app link, records it and handles it; false (nothing recorded) for any other text.
    static bool handleLink(const QString& link);
    // Links taken since start (or since clearReceived), oldest first.
    static const QStringList& receivedLinks();
    static void clearReceived();

private:
    SchemeCenter() = delete;
};
