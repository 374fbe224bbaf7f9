/*
 * Reads the values that need a lookup: an enumerator by its place in a list, and an event's calls
 * by object and action name. `ReadBinding` splits the name, resolves the objects and has `Bind`
 * find a fitting action on each, so one binding can yield several calls.
 */
#include "runtime/scene/field_readers.h"

#include <sstream>

#include "runtime/scene/component.h"

namespace varnel {
namespace {

using PlainCall = std::function<void()>;

BoundAction Bind(Object& object, const std::string& method, const Node& binding, const Names& names,
                 const std::type_info& wanted) {
    // Handled before the components, so an action of theirs with one of these names is not
    // reached; any argument is ignored.
    if (method == "Show" || method == "Hide") {
        return {&object, PlainCall([&object, show = method == "Show"] { object.SetActive(show); })};
    }
    const Node* argument = binding.IsMap() ? binding.Find("with") : nullptr;
    for (const auto& component : object.components()) {
        for (const Action& action : component->actions()) {
            if (action.name != method) continue;
            // The argument is read here, while the file loads. An action that takes none is passed
            // over when one is given.
            if (argument && action.with) return {component.get(), action.with(*argument, names)};
            const auto& type = action.call.type();
            // The event's reader casts to exactly these two types, so nothing else may be let
            // through.
            if (!argument && (type == wanted || type == typeid(PlainCall))) {
                return {component.get(), action.call};
            }
        }
    }
    binding.Fail("'{}' has no action '{}' that fits this event", object.name(), method);
}

}  // namespace

int ReadChoice(const Node& value, std::string_view names) {
    std::istringstream words{std::string(names)};
    int index = 0;
    for (std::string word; words >> word; ++index) {
        // With "X Y Z", the word "Y" gives 1, which becomes the enumerator's value.
        if (word == value.Text()) return index;
    }
    value.Fail("'{}' is not one of: {}", value.text, names);
}

std::vector<BoundAction> ReadBinding(const Node& binding, const Names& names,
                                     const std::type_info& wanted) {
    if (binding.IsMap()) binding.AllowOnly({"call", "with"});
    // A copy, because its text is cut down to the object's name below.
    Node target = binding.IsMap() ? binding["call"] : binding;
    // The last dot splits, so an object's name may hold dots: `door.left.Open` means `Open` on
    // `door.left`.
    const size_t dot = target.Text().rfind('.');
    if (dot == std::string::npos) binding.Fail("expected object.Method, not '{}'", target.text);
    const std::string method = target.text.substr(dot + 1);
    target.text.resize(dot);

    std::vector<BoundAction> bound;
    for (Object* object : names.Resolve(target)) {
        bound.push_back(Bind(*object, method, binding, names, wanted));
    }
    return bound;
}

}  // namespace varnel
