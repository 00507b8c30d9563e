#pragma once
#include "net/LTResponse.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The endpoint catalogue as data: one row per endpoint (path, key list, guard, which POST), and
// the rules that turn a wrapper's arguments into the request's parameters. The wrappers of
// RequestCenter only hand their arguments to their row.
//
// A row's key list names the keys in the order they are added, separated by blanks:
//   name      fixed key; its value is the next argument. An absent value (no value, a null, a null
//             text) ends the fixed list: that key and every later fixed key are left out.
//   name=7    fixed key with a constant integer value; takes no argument.
//   name='14' fixed key with a constant text value (no blanks); takes no argument.
//   name?     conditional key: added only when its value holds (text that is not blank, an integer
//             of 0 or more, any other value that is there); never ends the fixed list.
//   name!     the value must be non-blank text, else the request is refused.
//   name^     the server cannot do without this key: when an earlier absent value would leave it
//             out although it has a value, the request is refused instead of being sent without it.
//   *         the caller's dictionary: its keys come first, and the constants after it replace the
//             caller's keys of the same name.
// A refused request sends nothing and completes with "-90001".
class RequestCatalogue final {
public:
    enum Guard { NoGuard, LoginGuard };
    enum Post { AuthPost, PlainPost };

    struct Row {
        const char* path;     // relative to the API base URL; a leading "/" is kept (a doubled slash)
        const char* keys;
        Guard guard = NoGuard;
        Post post = AuthPost;
    };

    // The parameters of a row for these arguments (one per key that takes an argument), or nothing
    // when the row refuses them.
    static std::optional<QVariantMap> parameters(const Row& row, const QVariantList& values,
                                                 const QVariantMap& dict = QVariantMap());
    // Checks the guard, builds the parameters and POSTs them; a refusal completes with "-90001".
    static void send(const Row& row, const QVariantList& values, LTResponseBlock finish);
    static void sendDict(const Row& row, const QVariantMap& dict, LTResponseBlock finish,
                         const QVariantList& values = QVariantList());

    static QString url(const Row& row);
    // No value, a null, or a null text.
    static bool isAbsent(const QVariant& value);

private:
    RequestCatalogue() = delete;
};
