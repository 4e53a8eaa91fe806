// How a saved record meets its JSON. A record lists its members once, in a function that takes `Fields`, and
// that one list reads it, writes it and finds its flags.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/save/extra.h"
#include "base/util/json.h"
#include "platform/core/hook.h"

namespace mirefall {

/// A number read from outside is brought into its range.
struct Range {
    int lowest = 0, highest = std::numeric_limits<int>::max();
};
inline constexpr Range kAnyNumber{std::numeric_limits<int>::min()};

enum class FlagStyle {
    one,       ///< 1 or absent.
    truth,     ///< true or absent.
    zeroOrOne  ///< Always there.
};

/// Reading leaves a member as it is when its key is missing or holds the wrong kind of value.
class Fields {
public:
    using List = Hook<void(Fields&)>;

    /// Keys whose values were of the wrong kind.
    using WrongKeys = std::vector<std::string>;

    /// False, having read nothing, when the text is not a JSON object. Keys of the wrong kind are logged,
    /// or gathered in `wrongKeys` when it is given.
    static bool read(std::string_view text, const List& list, WrongKeys* wrongKeys = nullptr);
    static std::string write(const List& list);
    /// A flag by its key: a listed one, or else one of `extra`.
    static bool flag(const List& list, const Extra& extra, std::string_view key);
    static void setFlag(const List& list, Extra& extra, std::string_view key, bool on);

    void operator()(std::string_view key, int& member, Range range = {});
    void operator()(std::string_view key, std::optional<int>& member, Range range = {});
    void operator()(std::string_view key, std::int64_t& member);
    void operator()(std::string_view key, std::optional<std::int64_t>& member);
    void operator()(std::string_view key, double& member);
    void operator()(std::string_view key, std::string& member);
    void operator()(std::string_view key, bool& member, FlagStyle style = FlagStyle::one);
    void operator()(std::string_view key, std::span<int> member);
    void operator()(std::string_view key, std::vector<int>& member);
    void operator()(std::string_view key, std::vector<std::string>& member);
    void operator()(std::string_view key, ByName<int>& member);

    /// The same for a key that is not written while the member has its initial value.
    template <class T, class... Options>
    void sparse(std::string_view key, T& member, const T& initial = {}, Options... options) {
        if (mode_ != Mode::write || member != initial) (*this)(key, member, options...);
    }
    /// A record inside this one.
    void record(std::string_view key, const List& list);
    /// A member of a shape of its own. `decode` answers whether the value had that shape.
    void custom(std::string_view key, const Hook<bool(const Json&)>& decode, const Hook<Json()>& encode);
    /// Numbers whose keys are `prefix` and then their name.
    void prefixed(std::string_view prefix, ByName<int>& member);
    /// The keys that nothing has claimed; it comes last.
    void rest(Extra& extra);

    /// Whether what is being read has that key.
    bool has(std::string_view key) const;

private:
    enum class Mode { read, write, find };
    struct Found {
        bool isListed = false;
        bool* flag = nullptr;
    };

    Fields(Mode mode, Json* object, WrongKeys* wrongKeys = nullptr)
        : mode_(mode), object_(object), wrongKeys_(wrongKeys) {}
    static Found find(const List& list, std::string_view key);

    Mode mode_;
    Json* object_;  ///< Reading takes each key out of it.
    WrongKeys* wrongKeys_;
    std::string_view wanted_;
    Found found_;
};

}  // namespace mirefall
