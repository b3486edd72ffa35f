#pragma once
// The display tree: every object has a name, a parent, children in stacking order
// (index 0 at the bottom), a box in its parent's coordinates and a look.

#include <cstddef>
#include <cstdint>
#include <list>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/execution_list.hpp"

namespace platform {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const noexcept {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    bool operator==(const Box&) const = default;
};

// The smallest box that holds both.
Box joined(const Box& a, const Box& b) noexcept;

// How an object is drawn: a fill of its box in a shape, and a label. Colours are
// 0xRRGGBBAA; alpha 0 draws nothing.
enum class Shape { box, oval };
// The faces labels are set in: the course's sans face, and a face with the musical symbols
// (clefs) for notation.
enum class Typeface { sans, music };

struct Look {
    std::uint32_t fill = 0;
    std::string label;
    Shape shape = Shape::box;
    int text_size = 0;      // the label's size in canvas pixels; 0: fitted to the box
    std::uint32_t ink = 0;  // the label's colour; 0: the window's, the one that stands out from the fill
    Typeface typeface = Typeface::sans;

    bool operator==(const Look&) const = default;
};

enum class Kind { stage, clip, button, text_field, picture };

class Clip;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Handler = std::function<void()>;

    DisplayObject(Kind kind, std::string name);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const noexcept { return kind_; }
    // The object's serial number: given once when it is made, never given to another object
    // of the run, so it tells two objects apart where an address cannot (an object freed and
    // a new one made in its place). Sounds name their owner by it.
    std::uint64_t serial() const noexcept { return serial_number_; }
    const std::string& name() const noexcept { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // "Button", "TextField", "Picture", "Stage"; a clip answers its class name.
    virtual std::string_view class_name() const;
    // Pictures are not interactive: a click on one reaches its parent.
    bool interactive() const noexcept { return kind_ != Kind::picture && kind_ != Kind::stage; }

    // What the window draws of the object: its box (in its parent's coordinates), its look
    // and whether it is shown. Hidden objects are neither drawn, nor hit-tested, nor ticked.
    // Every change is told to the stage the object is on, with the region of the stage it
    // touches, so the window paints only what changed (see Stage::take_drawn_changes).
    const Box& box() const noexcept { return box_; }
    const Look& look() const noexcept { return look_; }
    bool visible() const noexcept { return visible_; }
    void set_box(const Box& box);
    void set_position(double x, double y);
    void set_look(Look look);
    void set_fill(std::uint32_t fill);
    void set_label(std::string label);
    void set_shape(Shape shape);
    void set_text_size(int size);
    void set_ink(std::uint32_t ink);
    void set_typeface(Typeface typeface);
    void set_visible(bool visible);

    DisplayObject* parent() const noexcept { return parent_; }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const noexcept { return children_; }
    // The topmost child of that name, or null.
    DisplayObject* child(std::string_view name) const noexcept;
    template <class T> T* child_as(std::string_view name) const noexcept {
        return dynamic_cast<T*>(child(name));
    }
    bool has_child(const DisplayObject* object) const noexcept;
    std::size_t index_of(const DisplayObject* object) const noexcept;  // npos when absent

    // Adds the object as the top child. An object that is already a child moves to the
    // top, with no second copy; an object with another parent leaves that parent first.
    void add_child(std::shared_ptr<DisplayObject> object);
    // Inserts at a stacking index (clamped); used for placed children.
    void insert_child(std::size_t index, std::shared_ptr<DisplayObject> object);
    // Takes a child off; does nothing when the object is not a child.
    void remove_child(DisplayObject* object);
    void remove_from_parent();

    Stage* stage() const noexcept;
    bool on_stage() const noexcept { return stage() != nullptr; }
    // The object's box in the coordinates of the root of its tree (the stage's, on stage).
    Box box_on_stage() const noexcept;

    // Attaches a click handler under a key that names it, "<arming class>.<what it does>"
    // ("content_slot.open"). Arming a key the object already holds changes nothing;
    // handlers are never removed.
    //
    // A handler captures the clip that arms it (`[this]`) and nothing keeps it alive: every
    // handler is armed by a clip on itself or on an object inside it, so the handler lives
    // on an object the clip owns, and a click keeps every object on its path, the arming
    // clip among them, alive until the click has been delivered. (Listeners of the platform's
    // services, which outlive any clip, are armed with a weak owner instead.)
    void arm(std::string key, Handler handler);
    bool is_armed(std::string_view key) const noexcept;
    std::size_t handler_count() const noexcept { return handlers_.size(); }

    // Number of playing clips in this subtree, this object included (kept by the tree).
    std::size_t playing_in_subtree() const noexcept { return playing_below_; }
    // The children whose subtrees hold a playing clip, bottom to top (what a tick walks).
    const ExecutionList& execution_list() const noexcept { return execution_list_; }

protected:
    void adjust_playing(std::ptrdiff_t delta);
    // Told once its parent has taken it off (a placement that leaves its span, or code),
    // not when the parent itself goes: content that sounds can end with it.
    virtual void taken_off() {}

private:
    friend class Stage;
    friend class Clip;

    struct ArmedHandler {
        std::string key;
        Handler run;
    };

    void detach_from_parent_list();
    // The stage the object is drawn on, with its parent's origin there; null when it is on
    // no stage or it or an ancestor is hidden (then nothing it does changes the screen).
    Stage* drawn_on(double& parent_x, double& parent_y) const noexcept;
    void drawn_extent_into(double ox, double oy, Box& into, bool& any) const noexcept;
    // Tell the stage that what the object draws, or its own box, is drawn anew.
    void note_drawn_extent() const;
    void note_own_box() const;
    // A change of the look: the object's own box is drawn anew.
    template <class F> void change_look(F&& change) {
        change(look_);
        note_own_box();
    }

    Kind kind_;
    std::uint64_t serial_number_;
    std::string name_;
    Box box_;
    Look look_;
    bool visible_ = true;
    DisplayObject* parent_ = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    // A list: arming during a click keeps the running handler where it is, and an object
    // with no handler holds no storage for them (a deque would hold a block even empty).
    std::list<ArmedHandler> handlers_;
    std::size_t playing_below_ = 0;
    ExecutionList execution_list_;

    // Placement bookkeeping: the serial number of the clip whose placement table created this
    // object (0: none), and the row. A new clip made at a dead owner's address has a serial
    // of its own, so it never matches.
    std::uint64_t placed_owner_ = 0;
    std::size_t placed_row_ = 0;
    bool placed_by(const DisplayObject* owner) const noexcept {
        return placed_owner_ != 0 && owner != nullptr && placed_owner_ == owner->serial_number_;
    }
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
