#pragma once

namespace varnel {

/// What a user may do in a session.
enum class e_UserRole { None = 0, trainee = 1, trainer = 2 };

/// Holds the local participant's role.
class UserRole {
public:
    void Set(e_UserRole value) { role = value; }
    e_UserRole Get() const { return role; }

private:
    e_UserRole role = e_UserRole::None;
};

}  // namespace varnel
