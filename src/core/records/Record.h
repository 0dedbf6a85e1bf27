#pragma once
#include <QJsonValue>
#include <QList>
#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

class FieldVisitor;

/// A record is a plain struct with one field list:
///
///     struct Arch {
///         qint32 actual = 0;
///         QString image;
///         RECORD_FIELDS(actual, image)
///     };
///
/// The list gives each field's JSON key (spelled as the field) and its order
/// when written. A record that extends another lists its base first with
/// RECORD_FIELDS_BASE(Base, ...).
template <typename T>
concept Record = requires(T record, FieldVisitor& visitor) { record.fields(visitor); };

/// A record seen without its type, so readers and writers need no templates.
struct RecordRef {
    void* record;
    void (*visit)(void* record, FieldVisitor& visitor);

    template <Record R>
    static RecordRef of(R& record)
    {
        return {&record, [](void* r, FieldVisitor& v) { static_cast<R*>(r)->fields(v); }};
    }
};

/// A list, an optional value or a shared record seen without its type: a
/// container of slots, each visited as a field without a key.
struct SlotsRef {
    enum class Kind { List, Optional, Shared } kind;
    void* container;
    qsizetype (*size)(void* container);
    void (*clear)(void* container);
    void (*appendDefault)(void* container);
    void (*visitAt)(void* container, qsizetype index, FieldVisitor& visitor);
};

/// Walks the fields of a record. A null key means "the slot itself": an
/// element of a list, the value of an optional.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(const char* key, bool& value) = 0;
    virtual void field(const char* key, qint16& value) = 0;
    virtual void field(const char* key, qint32& value) = 0;
    virtual void field(const char* key, qint64& value) = 0;
    virtual void field(const char* key, float& value) = 0;
    virtual void field(const char* key, double& value) = 0;
    /// A null QString is "none"; an empty one is present and empty.
    virtual void field(const char* key, QString& value) = 0;
    /// An untyped JSON tree, kept as it came.
    virtual void field(const char* key, QJsonValue& value) = 0;
    virtual void field(const char* key, RecordRef record) = 0;
    virtual void field(const char* key, SlotsRef held) = 0;

    template <Record R>
    void field(const char* key, R& record)
    {
        field(key, RecordRef::of(record));
    }

    /// Enumerations travel as their 32-bit number.
    template <typename E>
        requires std::is_enum_v<E>
    void field(const char* key, E& value)
    {
        auto number = static_cast<qint32>(value);
        field(key, number);
        value = static_cast<E>(number);
    }

    template <typename T>
    void field(const char* key, QList<T>& list)
    {
        using L = QList<T>;
        field(key, SlotsRef{SlotsRef::Kind::List, &list,
                            [](void* c) { return static_cast<L*>(c)->size(); },
                            [](void* c) { static_cast<L*>(c)->clear(); },
                            [](void* c) { static_cast<L*>(c)->append(T{}); },
                            [](void* c, qsizetype i, FieldVisitor& v) { v.field(nullptr, (*static_cast<L*>(c))[i]); }});
    }

    template <typename T>
    void field(const char* key, std::optional<T>& optional)
    {
        using O = std::optional<T>;
        field(key, SlotsRef{SlotsRef::Kind::Optional, &optional,
                            [](void* c) { return qsizetype(static_cast<O*>(c)->has_value() ? 1 : 0); },
                            [](void* c) { static_cast<O*>(c)->reset(); },
                            [](void* c) { static_cast<O*>(c)->emplace(); },
                            [](void* c, qsizetype, FieldVisitor& v) { v.field(nullptr, **static_cast<O*>(c)); }});
    }

    /// Records that several screens share are held by shared pointer.
    template <Record R>
    void field(const char* key, std::shared_ptr<R>& shared)
    {
        using P = std::shared_ptr<R>;
        field(key, SlotsRef{SlotsRef::Kind::Shared, &shared,
                            [](void* c) { return qsizetype(*static_cast<P*>(c) ? 1 : 0); },
                            [](void* c) { static_cast<P*>(c)->reset(); },
                            [](void* c) { *static_cast<P*>(c) = std::make_shared<R>(); },
                            [](void* c, qsizetype, FieldVisitor& v) { v.field(nullptr, **static_cast<P*>(c)); }});
    }
};

// One call per field: v.field("name", name);
#define HALVEX_PARENS ()
#define HALVEX_EXPAND(...) HALVEX_EXPAND3(HALVEX_EXPAND3(HALVEX_EXPAND3(HALVEX_EXPAND3(__VA_ARGS__))))
#define HALVEX_EXPAND3(...) HALVEX_EXPAND2(HALVEX_EXPAND2(HALVEX_EXPAND2(HALVEX_EXPAND2(__VA_ARGS__))))
#define HALVEX_EXPAND2(...) HALVEX_EXPAND1(HALVEX_EXPAND1(HALVEX_EXPAND1(HALVEX_EXPAND1(__VA_ARGS__))))
#define HALVEX_EXPAND1(...) __VA_ARGS__
#define HALVEX_FOR_EACH(macro, ...) __VA_OPT__(HALVEX_EXPAND(HALVEX_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HALVEX_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(HALVEX_FOR_EACH_AGAIN HALVEX_PARENS(macro, __VA_ARGS__))
#define HALVEX_FOR_EACH_AGAIN() HALVEX_FOR_EACH_STEP
#define HALVEX_VISIT_FIELD(name) visitor.field(#name, name);

#define RECORD_FIELDS(...)                                \
    void fields(FieldVisitor& visitor)                    \
    {                                                     \
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, __VA_ARGS__) \
    }

#define RECORD_FIELDS_BASE(Base, ...)                     \
    void fields(FieldVisitor& visitor)                    \
    {                                                     \
        Base::fields(visitor);                            \
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, __VA_ARGS__) \
    }
