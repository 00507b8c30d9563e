#pragma once
#include <QString>

// The time of a message centre record: seconds since 1970, or milliseconds above 1e10.
class MsgMoTime final {
public:
    static QString fmt(const QString& createTime);

private:
    MsgMoTime() = delete;
};
