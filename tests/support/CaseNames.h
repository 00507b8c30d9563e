#pragma once
// Name generators for INSTANTIATE_TEST_SUITE_P, so that a table's cases are named by what they are
// and keep their names from build to build (never the bytes of the parameter).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace TestSupport {

// A text made fit for a test name: letters and digits, every other run one "_", a minus before a
// digit "minus", "#", "%" and "+" spelt out; "empty" for nothing; at most 90 characters.
inline std::string testName(std::string_view text)
{
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            if (!out.empty()) out += '_';
            out += "minus";
            gap = true;
            continue;
        }
        const char* spelt = c == '#' ? "hash" : c == '%' ? "percent" : c == '+' ? "plus" : nullptr;
        if (spelt) {
            if (!out.empty()) out += '_';
            out += spelt;
            gap = true;
            continue;
        }
        if (!word) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += '_';
        gap = false;
        out += c;
    }
    if (out.size() > 90) out.resize(90);
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? std::string("empty") : out;
}
inline std::string testName(const QString& text) { return testName(std::string_view(text.toStdString())); }

namespace CaseNamesDetail {

// Converts to anything, to count an aggregate's fields by how many it can be built from.
struct AnyField {
    template <class T>
    operator T&() const&&;
    template <class T>
    operator T&&() const&&;
};

template <class T, std::size_t... I>
constexpr bool buildsFrom(std::index_sequence<I...>)
{
    return requires { T{(void(I), AnyField{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t fieldCount()
{
    if constexpr (N > 16)
        return 0;
    else if constexpr (buildsFrom<T>(std::make_index_sequence<N + 1>{}))
        return fieldCount<T, N + 1>();
    else
        return N;
}

template <class F>
void appendText(std::vector<std::string>& parts, const F& field);

template <class T>
concept Listing = requires(const T& t) {
    t.begin();
    t.end();
} && !std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, QString> && !std::is_same_v<T, QByteArray>;

template <class F>
void appendText(std::vector<std::string>& parts, const F& field)
{
    using T = std::remove_cvref_t<F>;
    if constexpr (std::is_same_v<T, bool>) {
        parts.push_back(field ? "true" : "false");
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        parts.push_back(field ? std::string(field) : std::string("null"));
    } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>) {
        parts.push_back(std::string(field));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        parts.push_back(std::string(field));
    } else if constexpr (std::is_same_v<T, QString>) {
        parts.push_back(field.toStdString());
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        parts.push_back(field.toStdString());
    } else if constexpr (std::is_same_v<T, QSize>) {
        parts.push_back(std::to_string(field.width()) + "x" + std::to_string(field.height()));
    } else if constexpr (std::is_same_v<T, QVariant>) {
        parts.push_back(field.isValid() ? field.toString().toStdString() : std::string("invalid"));
    } else if constexpr (std::is_enum_v<T>) {
        parts.push_back(std::to_string(static_cast<long long>(field)));
    } else if constexpr (std::is_integral_v<T>) {
        parts.push_back(std::to_string(field));
    } else if constexpr (std::is_floating_point_v<T>) {
        parts.push_back(QString::number(double(field), 'g', 10).toStdString());
    } else if constexpr (Listing<T>) {
        std::vector<std::string> items;
        for (const auto& item : field) appendText(items, item);
        std::string joined;
        for (const std::string& s : items) joined += (joined.empty() ? "" : "_") + s;
        parts.push_back(joined.empty() ? std::string("none") : joined);
    }
    // Pointers, callables and other structures say nothing stable: they are left out.
}

template <class T>
std::vector<std::string> fieldTexts(const T& c)
{
    std::vector<std::string> parts;
    constexpr std::size_t n = fieldCount<T>();
    const auto add = [&parts](const auto&... f) { (appendText(parts, f), ...); };
    if constexpr (n == 1) { const auto& [a] = c; add(a); }
    else if constexpr (n == 2) { const auto& [a, b] = c; add(a, b); }
    else if constexpr (n == 3) { const auto& [a, b, d] = c; add(a, b, d); }
    else if constexpr (n == 4) { const auto& [a, b, d, e] = c; add(a, b, d, e); }
    else if constexpr (n == 5) { const auto& [a, b, d, e, f] = c; add(a, b, d, e, f); }
    else if constexpr (n == 6) { const auto& [a, b, d, e, f, g] = c; add(a, b, d, e, f, g); }
    else if constexpr (n == 7) { const auto& [a, b, d, e, f, g, h] = c; add(a, b, d, e, f, g, h); }
    else if constexpr (n == 8) { const auto& [a, b, d, e, f, g, h, i] = c; add(a, b, d, e, f, g, h, i); }
    else if constexpr (n == 9) { const auto& [a, b, d, e, f, g, h, i, j] = c; add(a, b, d, e, f, g, h, i, j); }
    else if constexpr (n == 10) { const auto& [a, b, d, e, f, g, h, i, j, k] = c; add(a, b, d, e, f, g, h, i, j, k); }
    else if constexpr (n == 11) { const auto& [a, b, d, e, f, g, h, i, j, k, l] = c; add(a, b, d, e, f, g, h, i, j, k, l); }
    else if constexpr (n == 12) { const auto& [a, b, d, e, f, g, h, i, j, k, l, m] = c; add(a, b, d, e, f, g, h, i, j, k, l, m); }
    else static_assert(n > 0 && n <= 12, "name this table's cases with a generator of its own");
    return parts;
}

} // namespace CaseNamesDetail

// A table's names stay apart: a name met before in the same table gets "_2", "_3", ... in the
// order of the table (gtest names the cases of a table one after another, from index 0).
inline std::string unique(std::string name, std::size_t index, std::vector<std::string>& seen)
{
    if (index == 0) seen.clear();
    const std::string base = name;
    for (int n = 2; std::find(seen.begin(), seen.end(), name) != seen.end(); ++n) name = base + "_" + std::to_string(n);
    seen.push_back(name);
    return name;
}

// Names each case by its `name` field.
struct CaseByName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        std::vector<std::string> parts;
        CaseNamesDetail::appendText(parts, info.param.name);
        static std::vector<std::string> seen;
        return unique(testName(parts.empty() ? std::string() : parts.front()), info.index, seen);
    }
};

// Names each case by the fields that spell it (texts, numbers, flags, sizes, lists of those), in
// their order: "44_United_Kingdom". For a table whose fields say what the case is.
struct CaseByFields {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        std::string joined;
        if constexpr (std::is_class_v<P> && std::is_aggregate_v<P>) {
            for (const std::string& s : CaseNamesDetail::fieldTexts(info.param)) joined += (joined.empty() ? "" : "_") + s;
        } else {
            std::vector<std::string> parts;
            CaseNamesDetail::appendText(parts, info.param);
            if (!parts.empty()) joined = parts.front();
        }
        static std::vector<std::string> seen;
        return unique(testName(joined), info.index, seen);
    }
};

// Names each case by the fields given, in their order: CaseBy<&PayCase::what>.
template <auto... Fields>
struct CaseBy {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        std::vector<std::string> parts;
        (CaseNamesDetail::appendText(parts, info.param.*Fields), ...);
        std::string joined;
        for (const std::string& s : parts) joined += (joined.empty() ? "" : "_") + s;
        static std::vector<std::string> seen;
        return unique(testName(joined), info.index, seen);
    }
};

} // namespace TestSupport
