#pragma once
#include <QString>

// The key material the broker shares with the client, read from the peer's own settings
// (":/peer/config/keys.json"); the cipher keys equal the client's built-in defaults.
// Values are never logged.
struct PeerKeys {
    QString bodyKey;            // body cipher key, 32 characters (AES-256-CFB128)
    QString bodyIv;             // body cipher IV, 16 characters
    QString stringKey;          // second cipher key, 16 characters (AES-128-CBC)
    QString stringIv;           // second cipher IV, 16 characters
    QString pushKey;            // the push channel's fallback signing key (deployment setting)
    QString servedPushKey;      // the push signing key handed out by the start-up reply
    QString quoteToken;         // the quote feed's token, plain
    QString ipLookupKey;        // access key of the IP geolocation service
    QString objectStoreRegion;
    QString ossBucketName;

    // The built-in values; loaded once.
    static const PeerKeys& defaults();
};
