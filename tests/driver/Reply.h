/*
 * Builds a JSON text in memory with RapidJSON's streaming writer. Calls are written out in the
 * order they come, so callers must alternate keys and values inside an object and close each
 * nesting, which `object` and `array` do around their callbacks. The text is complete once the
 * outermost value has ended.
 */
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace glim {

/// Writes one line of JSON.
class Reply {
public:
    Reply() { m_writer.SetMaxDecimalPlaces(kDecimals); }

    template <class T>
    void value(const T& content) {
        // bool has to be tested before the integers because it counts as an integral type and
        // would otherwise be written as 0 or 1.
        if constexpr (std::is_same_v<T, bool>) {
            m_writer.Bool(content);
        } else if constexpr (std::is_integral_v<T>) {
            m_writer.Int64(static_cast<std::int64_t>(content));
        } else if constexpr (std::is_floating_point_v<T>) {
            const double scale = std::pow(10, kDecimals);
            // Rounds first, because the writer's own limit merely cuts digits off: 0.12345678
            // becomes 0.1235 and not 0.1234. JSON has no infinity or NaN, so those are written as
            // 0.
            m_writer.Double(std::isfinite(content) ? std::round(content * scale) / scale : 0);
        } else {
            const std::string_view text = content;
            // An empty string_view may hold a null pointer, which the writer does not accept.
            m_writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }

    template <class T>
    void field(std::string_view key, const T& content) {
        value(key);
        value(content);
    }

    /// `fill` writes the members; a key, where one is due, is written first with `value`.
    template <class Fill>
    void object(Fill fill) {
        m_writer.StartObject();
        fill();
        m_writer.EndObject();
    }

    template <class Fill>
    void array(Fill fill) {
        m_writer.StartArray();
        fill();
        m_writer.EndArray();
    }

    void numbers(std::string_view key, std::initializer_list<float> list) {
        value(key);
        array([&] {
            for (const float number : list) value(number);
        });
    }

    // The pointer belongs to the buffer, so copy the text before the Reply goes away.
    const char* text() const { return m_buffer.GetString(); }

private:
    static constexpr int kDecimals = 4;

    // Must stay declared before the writer, which is constructed with a reference to it.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

}  // namespace glim
