#pragma once
// JSON text for plain saved records. A record lists its fields with
//     template <class S, class F> static void Fields(S& s, F&& field) { field("Key", s.Key); ... }
// The writer is compact and exact: every field present, in declaration order, no white space; an absent
// list is [], an absent record inside a list is written with that record's defaults. The reader starts from
// the defaults the caller built, overwrites every field whose key is present and ignores unknown keys; a
// value of the wrong JSON type under a known key fails the whole read (naming the key), so a damaged file
// never loads as half a profile.
//
// Field types: bool, int, enums (as their integer), std::string, records, std::vector / std::deque of any of
// these, std::optional of a list (null or [] when absent) and std::unique_ptr of a record (list elements
// that may be absent).

#include <charconv>
#include <climits>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace Quillon::GameSaver {

namespace detail {
struct FieldProbe {
    template <class V>
    void operator()(const char*, V&) const {}
};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::deque<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
} // namespace detail

template <class T>
concept SavedRecord = std::is_class_v<T> && requires(T& t) {
    T::Fields(t, detail::FieldProbe{});
};

class RecordJson {
public:
    /// The compact JSON text of `record`.
    template <SavedRecord T>
    static std::string Write(const T& record) {
        std::string out;
        out.reserve(1024);
        WriteValue(out, record);
        return out;
    }

    /// Overwrites the fields of `record` (built with its defaults) from `text`, which must hold one JSON
    /// object. On failure the reason names the key, and `record` may be partly overwritten: read into a
    /// fresh object and keep it only on success.
    template <SavedRecord T>
    static engine::Status Read(const std::string& text, T& record) {
        nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return engine::Status::Fail("the text is not valid JSON");
        std::string error;
        if (!ReadValue(json, "", record, error)) return engine::Status::Fail(error);
        return engine::Status::Ok();
    }

    /// Appends `text` as a JSON string literal.
    static void WriteString(std::string& out, const std::string& text);

private:
    static void WriteInt(std::string& out, long long v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }

    template <class T>
    static void WriteValue(std::string& out, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteInt(out, static_cast<long long>(static_cast<std::underlying_type_t<T>>(v)));
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) <= sizeof(int), "saved integers are 32-bit");
            WriteInt(out, static_cast<long long>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(out, v);
        } else if constexpr (detail::IsList<T>::value) {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                first = false;
                WriteValue(out, e);
            }
            out += ']';
        } else if constexpr (detail::IsOptional<T>::value) {
            if (v) {
                WriteValue(out, *v);
            } else {
                static_assert(detail::IsList<typename T::value_type>::value, "optional fields are lists");
                out += "[]";
            }
        } else if constexpr (detail::IsUniquePtr<T>::value) {
            if (v) {
                WriteValue(out, *v);
            } else {
                WriteValue(out, typename T::element_type{});
            }
        } else {
            static_assert(SavedRecord<T>, "unsupported saved field type");
            out += '{';
            bool first = true;
            T::Fields(v, [&out, &first](const char* key, const auto& field) {
                if (!first) out += ',';
                first = false;
                out += '"';
                out += key;
                out += "\":";
                WriteValue(out, field);
            });
            out += '}';
        }
    }

    static const char* TypeName(const nlohmann::json& j) { return j.type_name(); }

    static bool Fail(std::string& error, const std::string& path, const std::string& expected,
                     const nlohmann::json& found) {
        error = (path.empty() ? std::string("the root") : "key '" + path + "'") + ": expected " + expected +
                ", found " + TypeName(found);
        return false;
    }

    static bool ReadInt(const nlohmann::json& j, const std::string& path, long long& out,
                        std::string& error) {
        if (j.is_number_unsigned()) {
            auto u = j.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(INT_MAX)) return Fail(error, path, "a 32-bit integer", j);
            out = static_cast<long long>(u);
            return true;
        }
        if (!j.is_number_integer()) return Fail(error, path, "an integer", j);
        auto s = j.get<long long>();
        if (s < INT_MIN || s > INT_MAX) return Fail(error, path, "a 32-bit integer", j);
        out = s;
        return true;
    }

    template <class T>
    static bool ReadValue(const nlohmann::json& j, const std::string& path, T& v, std::string& error) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fail(error, path, "true or false", j);
            v = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            long long n = 0;
            if (!ReadInt(j, path, n, error)) return false;
            v = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Fail(error, path, "a string", j);
            v = j.get<std::string>();
            return true;
        } else if constexpr (detail::IsList<T>::value) {
            if (!j.is_array()) return Fail(error, path, "an array", j);
            T list;
            for (std::size_t i = 0; i < j.size(); ++i) {
                auto& e = list.emplace_back();
                if (!ReadValue(j[i], path + "[" + std::to_string(i) + "]", e, error)) return false;
            }
            v = std::move(list);
            return true;
        } else if constexpr (detail::IsOptional<T>::value) {
            if (j.is_null()) {
                v.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!ReadValue(j, path, inner, error)) return false;
            v = std::move(inner);
            return true;
        } else if constexpr (detail::IsUniquePtr<T>::value) {
            if (j.is_null()) {
                v.reset();
                return true;
            }
            auto inner = std::make_unique<typename T::element_type>();
            if (!ReadValue(j, path, *inner, error)) return false;
            v = std::move(inner);
            return true;
        } else {
            static_assert(SavedRecord<T>, "unsupported saved field type");
            if (!j.is_object()) return Fail(error, path, "an object", j);
            bool ok = true;
            T::Fields(v, [&](const char* key, auto& field) {
                if (!ok) return;
                auto it = j.find(key);
                if (it == j.end()) return;
                ok = ReadValue(*it, path.empty() ? std::string(key) : path + "." + key, field, error);
            });
            return ok;
        }
    }
};

} // namespace Quillon::GameSaver
