#pragma once
#include <QString>
#include <QtGlobal>

// Where the listeners of a running peer are, and the addresses built on them.
struct PeerEndpoints {
    QString host = QStringLiteral("127.0.0.1");
    bool httpTls = true;
    bool socketTls = true;
    quint16 apiPort = 0;
    quint16 staticPort = 0;
    quint16 ipLookupPort = 0;
    quint16 analyticsPort = 0;
    quint16 objectStorePort = 0;
    quint16 quoteTcpPort = 0;
    quint16 quoteWsPort = 0;
    quint16 pushPort = 0;

    QString httpOrigin(quint16 port) const;     // "https://127.0.0.1:<port>"
    QString wsOrigin(quint16 port) const;       // "wss://127.0.0.1:<port>"

    QString apiBaseUrl() const;         // ends in "/"
    QString staticSiteUrl() const;      // the main web site, ends in "/"
    QString staticHostUrl() const;      // the static storage host, ends in "/"
    QString regionListUrl() const;      // "pcdomain.json" on the static host
    QString ipLookupUrl() const;        // path "json" of the geolocation service
    QString analyticsUrl() const;       // ends in "/"
    QString objectStoreEndpoint() const;
    QString stsTokenUrl() const;
    QString quoteWsUrl() const;         // path "/ws"
    QString pushWsUrl() const;          // path "/ws"
};
