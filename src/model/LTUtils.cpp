#include "model/LTUtils.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/DeviceIdentity.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// More decimals than any price or amount carries; a longer sample is malformed.
constexpr int kMaxDecimals = 20;

QString gFormat(double value)
{
    if (!std::isfinite(value)) return QString();
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%g", value);
    return QString::fromLatin1(buf, n);
}

QString fixedFormat(double value, int decimals)
{
    if (!std::isfinite(value)) return QString();
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    if (n <= 0 || n >= int(sizeof buf)) return QString();
    // "-0.00" reads as a loss of nothing; show it unsigned.
    bool allZero = true;
    for (int i = 0; i < n; ++i)
        if (buf[i] >= '1' && buf[i] <= '9') allZero = false;
    const int start = (allZero && buf[0] == '-') ? 1 : 0;
    return QString::fromLatin1(buf + start, n - start);
}

QString ceilingText(double value)
{
    if (!std::isfinite(value)) return QString();
    return fixedFormat(std::ceil(value) + 0.0, 0);
}

// The decimals of a sample: what follows its last "."; -1 when it has no ".".
int sampleDecimals(const QString& sample)
{
    const int dot = sample.lastIndexOf(u'.');
    if (dot < 0) return -1;
    return int(sample.size()) - dot - 1;
}

} // namespace

double LTUtils::leadingNumber(QStringView text)
{
    const double v = NSString_LTABStr::lt_doubleValue(text.toString());
    return std::isfinite(v) ? v : 0.0;
}

QString LTUtils::roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return QString();
    decimals = qBound(0, decimals, kMaxDecimals);
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return QString();
    std::string s(buf, r.ptr);
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t dot = s.find('.');
    std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);

    if (int(frac.size()) <= decimals) {
        frac.append(size_t(decimals) - frac.size(), '0');
    } else {
        const char first = frac[size_t(decimals)];
        bool restNonZero = false;
        for (size_t k = size_t(decimals) + 1; k < frac.size(); ++k)
            if (frac[k] != '0') restNonZero = true;
        frac.resize(size_t(decimals));
        const char lastKept = decimals > 0 ? frac.back() : intPart.back();
        const bool up = first > '5' || (first == '5' && (restNonZero || ((lastKept - '0') % 2 == 1)));
        if (up) {
            std::string all = intPart + frac;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[size_t(k)] == '9') all[size_t(k--)] = '0';
            if (k < 0) all.insert(all.begin(), '1');
            else ++all[size_t(k)];
            intPart = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    }
    std::string out = intPart;
    if (decimals > 0) out += '.' + frac;
    const bool isZero = out.find_first_of("123456789") == std::string::npos;
    if (negative && !isZero) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString LTUtils::decimalFormat(double value, const QString& sample)
{
    const int decimals = sampleDecimals(sample);
    if (decimals < 0) return ceilingText(value);
    if (decimals == 0) return gFormat(value);
    return roundHalfEven(value, decimals);
}

QString LTUtils::floatFormat(double value, const QString& sample)
{
    const int decimals = sampleDecimals(sample);
    if (decimals < 0) return ceilingText(value);
    if (decimals >= 1 && decimals <= 5) return fixedFormat(value, decimals);
    return gFormat(value);
}

QString LTUtils::decimal2PWithFormat(double value) { return roundHalfEven(value, 2); }
QString LTUtils::decimal4PWithFormat(double value) { return roundHalfEven(value, 4); }

QString LTUtils::removeFloatAllZero(const QString& text)
{
    const double v = leadingNumber(text) + 0.0;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(buf, int(r.ptr - buf)) : QString();
}

QString LTUtils::fmtToAddNumStr(const QString& text)
{
    // A text that already carries its plus sign keeps a single one.
    if (text.startsWith(u'+')) return text;
    return leadingNumber(text) > 0 ? QStringLiteral("+") + text : text;
}

QString LTUtils::fmtToAddNum(qint64 value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString LTUtils::fmtToDollarPrice(double value)
{
    QString amount = decimal2PWithFormat(value);
    if (amount.isEmpty()) return amount;
    if (value >= 0) return QStringLiteral("+$") + amount;
    return QStringLiteral("-$") + amount.remove(u'-');
}

QString LTUtils::fmtToDollarPrice_profit(double value) { return fmtToDollarPrice(value); }

QString LTUtils::fmtToDollarPrice_loss(double value)
{
    QString amount = decimal2PWithFormat(value);
    if (amount.isEmpty()) return amount;
    return QStringLiteral("-$") + amount.remove(u'-');
}

QString LTUtils::fmtToDollarPriceWithStr(const QString& text) { return fmtToDollarPrice(leadingNumber(text)); }

bool LTUtils::timeIsWholeMinute(double ms)
{
    if (!std::isfinite(ms) || std::fabs(ms) >= 9.2e18) return false;
    return qint64(ms) % 60000 == 0;
}

QString LTUtils::idfa() { return IOPlatform_UUID(); }
QString LTUtils::IOPlatform_UUID() { return DeviceIdentity::deviceId(); }

QString LTUtils::deviceModel_mac()
{
    const QString model = DeviceIdentity::hardwareModel();
    return (model.isEmpty() || model == u"Unknown") ? QStringLiteral("Unknown Mac") : model;
}

QString LTUtils::deviceModel() { return deviceModel(DeviceIdentity::machine()); }

QString LTUtils::deviceModel(const QString& machine)
{
    struct Model { const char* machine; const char* name; };
    static constexpr Model kModels[] = {
        {"x86_64", "64-bit x86 computer"}, {"amd64", "64-bit x86 computer"}, {"i686", "32-bit x86 computer"},
        {"i386", "32-bit x86 computer"},   {"aarch64", "64-bit ARM computer"}, {"arm64", "64-bit ARM computer"},
        {"armv7l", "32-bit ARM computer"}, {"riscv64", "64-bit RISC-V computer"},
    };
    for (const Model& m : kModels)
        if (machine == QLatin1String(m.machine)) return QString::fromLatin1(m.name);
    return machine;
}

QString LTUtils::systemVersion() { return DeviceIdentity::systemVersion(); }
QString LTUtils::deviceName() { return DeviceIdentity::deviceName(); }
bool LTUtils::advertisingTrackingEnabled() { return false; }

QString appVersionString() { return QStringLiteral(QV_APP_VERSION); }
QString appBuildNumber() { return QStringLiteral(QV_BUILD_NUMBER); }

QColor LTUtils::colorWithPriceF(double value)
{
    auto& theme = DayNightThemeManager::sharedData();
    return value > 0 ? theme.Green_Title() : theme.Red_Title();
}

QColor LTUtils::colorWithPrice(const QString& value)
{
    auto& theme = DayNightThemeManager::sharedData();
    return Decimal::fromString(value.trimmed()).compare(Decimal()) == 1 ? theme.Green_Title() : theme.Red_Title();
}
