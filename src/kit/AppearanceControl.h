#pragma once

namespace kit {

// The appearance number that every kit form control carries. Form styling recognises the kit's
// controls by this interface rather than by their class name.
class AppearanceControl {
public:
    virtual ~AppearanceControl() = default;

    int appearance() const { return m_appearance; }
    void setAppearance(int appearance) { m_appearance = appearance; }

private:
    int m_appearance = 0;
};

} // namespace kit
