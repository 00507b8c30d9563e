#pragma once
#include <QString>

// How the main window treats the addresses that servers hand it (banner pages, activity tabs):
// in-app links go to the link handler; only http and https pages are opened; a page is trusted
// (may receive the user's identity) only when it is https on one of the deployment's trusted hosts.
class MainWindowLinks final {
public:
    // "qorvexvantro://" or "zelmar://", case-insensitive.
    static bool isAppScheme(const QString& link);
    // An http or https address with a host.
    static bool isWebPage(const QString& link);
    // https on a host of the deployment setting "trustedWebHosts" (whole host names only).
    static bool isTrustedPage(const QString& link);

private:
    MainWindowLinks() = delete;
};
