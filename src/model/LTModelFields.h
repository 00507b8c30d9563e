#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class LTBaseMO;

// One JSON field of a model: how a dictionary value enters the record and how it is written back.
struct LTModelField {
    QString key;                                          // the JSON key
    void (*read)(LTBaseMO& obj, const QVariant& value);   // null: written back, never read
    QVariant (*write)(const LTBaseMO& obj);               // an invalid result leaves the key out
    // Overwrites a dictionary slot with the value, in place when the slot holds the same kind;
    // false (slot untouched) when the value is absent.
    bool (*store)(const LTBaseMO& obj, QVariant& slot);
};

// The fields of one model class, found by JSON key in constant time and written back in key order.
class LTModelFields final {
public:
    LTModelFields(std::initializer_list<LTModelField> fields);

    const LTModelField* find(const QString& key) const;
    const std::vector<LTModelField>& all() const { return m_fields; }
    // Indexes into all(), sorted by key, so that a dictionary is built by appending.
    const std::vector<int>& keyOrder() const { return m_keyOrder; }

private:
    std::vector<LTModelField> m_fields;
    std::vector<int> m_keyOrder;
    QHash<QString, int> m_byKey;
};

// How a JSON value (as QJsonDocument::toVariant gives it) becomes a field value and back.
// Never fails: a missing value, a JSON null or a value of another kind gives the empty value.
namespace LTModelValue {

// Texts: a number as its shortest round-trip decimal text without exponent, a boolean as "1"/"0";
// anything else (null, list, dictionary) gives a null text.
QString text(const QVariant& v);
bool flag(const QVariant& v);
// Reals are cut toward zero and clamped to the 64-bit range; a text is read as a number.
qint64 int64(const QVariant& v);
// A text is read as a number; what is no finite number gives 0.
double real(const QVariant& v);
// The shortest text that reads back as the same double, never in exponent form; "" for inf or nan.
QString shortestText(double d);

inline void assign(QString& f, const QVariant& v) { f = text(v); }
inline void assign(bool& f, const QVariant& v) { f = flag(v); }
inline void assign(qint64& f, const QVariant& v) { f = int64(v); }
void assign(int& f, const QVariant& v);
void assign(qint8& f, const QVariant& v);
inline void assign(double& f, const QVariant& v) { f = real(v); }
void assign(QStringList& f, const QVariant& v);
void assign(QVariantList& f, const QVariant& v);
void assign(QVariantMap& f, const QVariant& v);
inline void assign(QVariant& f, const QVariant& v) { f = v; }

QVariantList listValue(const QVariant& v);
QVariantMap mapValue(const QVariant& v);

template <class E>
void assign(QList<std::shared_ptr<E>>& f, const QVariant& v) { f = E::objsWithList(listValue(v)); }
template <class E>
void assign(std::shared_ptr<E>& f, const QVariant& v)
{
    const int t = v.typeId();
    f = (t == QMetaType::QVariantMap || t == QMetaType::QVariantHash) ? E::objWithDict(mapValue(v)) : nullptr;
}

inline QVariant toVariant(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }
inline QVariant toVariant(bool b) { return QVariant(b); }
inline QVariant toVariant(qint64 n) { return QVariant(n); }
inline QVariant toVariant(int n) { return QVariant(qint64(n)); }
inline QVariant toVariant(qint8 n) { return QVariant(qint64(n)); }
inline QVariant toVariant(double d) { return QVariant(d); }
inline QVariant toVariant(const QStringList& l) { return QVariant(l); }
inline QVariant toVariant(const QVariantList& l) { return QVariant(l); }
inline QVariant toVariant(const QVariantMap& m) { return QVariant(m); }
inline QVariant toVariant(const QVariant& v) { return v; }
template <class E>
QVariant toVariant(const QList<std::shared_ptr<E>>& l)
{
    QVariantList out;
    out.reserve(l.size());
    for (const auto& e : l)
        if (e) out.append(e->objToDict());
    return out;
}
template <class E>
QVariant toVariant(const std::shared_ptr<E>& e) { return e ? QVariant(e->objToDict()) : QVariant(); }

// A scalar written into a slot that already holds its kind, without building a new QVariant.
template <class V>
bool storeScalar(QVariant& slot, const V& v, int typeId)
{
    if (slot.typeId() == typeId) *static_cast<V*>(slot.data()) = v;
    else slot = QVariant::fromValue(v);
    return true;
}
inline bool store(QVariant& slot, const QString& s)
{
    if (s.isNull()) return false;
    // A text unchanged since the last write is still shared with the slot: nothing to store.
    if (slot.typeId() == QMetaType::QString) {
        const QString& held = *static_cast<const QString*>(slot.constData());
        if (held.constData() == s.constData() && held.size() == s.size()) return true;
    }
    return storeScalar(slot, s, QMetaType::QString);
}
inline bool store(QVariant& slot, bool b) { return storeScalar(slot, b, QMetaType::Bool); }
inline bool store(QVariant& slot, qint64 n) { return storeScalar(slot, n, QMetaType::LongLong); }
inline bool store(QVariant& slot, double d) { return storeScalar(slot, d, QMetaType::Double); }
template <class V>
bool store(QVariant& slot, const V& v)
{
    QVariant fresh = toVariant(v);
    if (!fresh.isValid()) return false;
    slot = std::move(fresh);
    return true;
}

} // namespace LTModelValue

// Builders of field entries from member pointers; the property name gives the JSON key
// (with the renames of LTBaseMO).
namespace LTFieldMaker {

QString jsonKey(const char* property);

template <class M> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> { using Class = C; };
template <class C, class R> struct MemberOf<R (C::*)() const> { using Class = C; };
template <class C, class A> struct MemberOf<void (C::*)(A)> {
    using Class = C;
    using Arg = std::decay_t<A>;
};

// A plain data member.
template <auto M>
LTModelField member(const char* property)
{
    using C = typename MemberOf<decltype(M)>::Class;
    return {jsonKey(property),
            [](LTBaseMO& o, const QVariant& v) { LTModelValue::assign(static_cast<C&>(o).*M, v); },
            [](const LTBaseMO& o) { return LTModelValue::toVariant(static_cast<const C&>(o).*M); },
            [](const LTBaseMO& o, QVariant& slot) { return LTModelValue::store(slot, static_cast<const C&>(o).*M); }};
}

// A value computed from other fields: written back for readers of the dictionary, never read.
template <auto Getter>
LTModelField derived(const char* property)
{
    using C = typename MemberOf<decltype(Getter)>::Class;
    return {jsonKey(property), nullptr,
            [](const LTBaseMO& o) { return LTModelValue::toVariant((static_cast<const C&>(o).*Getter)()); },
            [](const LTBaseMO& o, QVariant& slot) {
                return LTModelValue::store(slot, (static_cast<const C&>(o).*Getter)());
            }};
}

// A field kept behind a getter and a setter that does more than store.
template <auto Getter, auto Setter>
LTModelField accessor(const char* property)
{
    using C = typename MemberOf<decltype(Setter)>::Class;
    using A = typename MemberOf<decltype(Setter)>::Arg;
    return {jsonKey(property),
            [](LTBaseMO& o, const QVariant& v) {
                A value{};
                LTModelValue::assign(value, v);
                (static_cast<C&>(o).*Setter)(std::move(value));
            },
            [](const LTBaseMO& o) { return LTModelValue::toVariant((static_cast<const C&>(o).*Getter)()); },
            [](const LTBaseMO& o, QVariant& slot) {
                return LTModelValue::store(slot, (static_cast<const C&>(o).*Getter)());
            }};
}

} // namespace LTFieldMaker

// One table entry per property: LT_FIELD(HoldMO, orderId).
#define LT_FIELD(Class, name) LTFieldMaker::member<&Class::name>(#name)
#define LT_DERIVED(Class, name) LTFieldMaker::derived<&Class::name>(#name)
#define LT_ACCESSOR(Class, name, setter) LTFieldMaker::accessor<&Class::name, &Class::setter>(#name)
