#pragma once
// Where a menu finds the page a button opens. A program makes its pages the first time they are
// opened, so a slot holds a way to get the page rather than the page itself.
#include <functional>

namespace qv {

class Form;

class PageSlot {
public:
    PageSlot() = default;
    // `open` returns the page, making it first if need be; `made` returns it only if it exists already.
    PageSlot(std::function<Form*()> open, std::function<Form*()> made)
        : open_(std::move(open)), made_(std::move(made)) {}

    // The page, made first if need be; nullptr where there is none.
    Form* open() const { return open_ ? open_() : nullptr; }
    // The page if it has been made; nullptr otherwise. Never makes one.
    Form* made() const { return made_ ? made_() : nullptr; }
    explicit operator bool() const { return bool(open_); }

private:
    std::function<Form*()> open_;
    std::function<Form*()> made_;
};

// A slot for a page that already exists.
inline PageSlot existingPage(Form* page) {
    auto get = [page] { return page; };
    return {get, get};
}

}  // namespace qv
