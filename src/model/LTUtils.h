#pragma once
#include <QColor>
#include <QString>
#include <QStringView>

// Number formatting by a sample price, signed texts, and who this machine and application are.
// Prices are formatted from their double value without passing through single precision.
class LTUtils final {
public:
    // The value with as many decimals as the sample has after its ".", rounded half to even on the
    // value's shortest decimal form; a sample without "." gives the ceiling, one ending in "." the
    // "%g" form. A value that is no finite number gives "".
    static QString decimalFormat(double value, const QString& sample);
    // The same idea with printf formats ("%.1f" to "%.5f"); other decimal counts give "%g".
    static QString floatFormat(double value, const QString& sample);
    static QString decimal2PWithFormat(double value);
    static QString decimal4PWithFormat(double value);
    // The text's leading number printed without trailing zeros.
    static QString removeFloatAllZero(const QString& text);

    // The text with "+" in front when its leading number is above 0.
    static QString fmtToAddNumStr(const QString& text);
    static QString fmtToAddNum(qint64 value);
    // "+$1.50" for 0 and more, "-$1.50" below 0.
    static QString fmtToDollarPrice(double value);
    static QString fmtToDollarPrice_profit(double value);
    // "-$1.50" for 0 and more (a loss amount given as a positive number), "-$1.50" below 0 too.
    static QString fmtToDollarPrice_loss(double value);
    static QString fmtToDollarPriceWithStr(const QString& text);
    // Whether the time in milliseconds falls on a whole minute.
    static bool timeIsWholeMinute(double ms);

    // The theme's rise colour for a value above 0, else its fall colour.
    static QColor colorWithPriceF(double value);
    static QColor colorWithPrice(const QString& value);

    // The device id sent to the servers: stable per machine.
    static QString idfa();
    static QString IOPlatform_UUID();
    // The hardware model, "Unknown Mac" when none is known.
    static QString deviceModel_mac();
    static QString systemVersion();
    static QString deviceName();
    // The machine's model name from the built-in table of machine identifiers; an identifier the
    // table lacks is answered as it is.
    static QString deviceModel();
    static QString deviceModel(const QString& machine);
    // There is no advertising identifier on this platform, so tracking is never enabled.
    static bool advertisingTrackingEnabled();

    // The value of the leading number of a text ("0.12%" gives 0.12); 0 when it starts with none
    // or reads as no finite number.
    static double leadingNumber(QStringView text);
    // The decimal digits of value (shortest round-trip form) rounded half to even to `decimals` places.
    static QString roundHalfEven(double value, int decimals);

private:
    LTUtils() = delete;
};

// The short version ("v" of every request) and the build number (analytics events).
QString appVersionString();
QString appBuildNumber();
