#pragma once
#include <QString>

// The registry of coach marks: every one-time hint has a guide type, and whether the user has seen
// or dismissed it is a per-user flag in the defaults store.
class MaskGuide final {
public:
    // The defaults key of the type's shown flag: a fixed name for the types 0 to 9, else
    // "MaskGuideType_<type>"; then "_" and the user id.
    static QString keyWithType(quint64 type);
    // Whether the guide may still be shown: true while nobody is logged in, else exactly when the
    // type's flag is not set.
    static bool notShow(quint64 type);

private:
    MaskGuide() = delete;
};
