#pragma once
class QString;

// The one test of whether a web page is trusted: only such a page gets the user's identity, the page
// bridge and the handling of in-app links. Every window and gate that decides it asks here.
class TrustedPages final {
public:
    // The address, spaces around it trimmed, is https; parses strictly; has no user info, backslash,
    // percent sign or non-ASCII letter before its path; its host is exactly one of the deployment's
    // trustedWebHosts; and its port is the default one, or the one that entry names ("host:port").
    static bool isTrusted(const QString& address);

private:
    TrustedPages() = delete;
};
