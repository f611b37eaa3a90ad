// Resources by logical path, loaded once and cached, so that loading a name twice gives the same object and
// resources can be compared by identity. Every resource knows its name.
//   sprites     "furniture/Room1/Bed_1_2": a composed picture, assets/art/<path>.svg or .png, or "emoji/🐶"
//   sheets      an ordered list of sprites: every picture under the path, in the order declared
//   templates   assets/templates/<path>.xml, copied by World::Instantiate; may be changed before copying
//   texts       assets/text/<path>.txt (or .json, .csv)
//   clips       sound and music, assets/<path>.wav or .ogg as the build makes them from .abc
//   animations  assets/anim/<path>.xml
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace pf {

class Object;

// Nine-slice margins in canvas units: left, bottom, right, top.
struct Slice {
    float l = 0, b = 0, r = 0, t = 0;
    bool any() const { return l > 0 || b > 0 || r > 0 || t > 0; }
};

class Sprite {
  public:
    enum class Kind { Svg, Png, Emoji, Picture };
    Sprite(std::string name, Kind kind, Vec2 size)
        : name_(std::move(name)), kind_(kind), size_(size), serial_(++lastSerial_) {}
    const std::string& name() const { return name_; }
    // Unique among all sprites the program ever made: what rasterised copies are filed under, so that a copy
    // can never be taken for that of a later sprite at the same address.
    uint64_t serial() const { return serial_; }
    Kind kind() const { return kind_; }
    Vec2 nativeSize() const { return size_; }
    Slice slice;
    std::string svg;    // Svg: the whole document
    std::string file;   // Png: the file
    std::string emoji;  // Emoji: the characters

  private:
    std::string name_;
    Kind kind_;
    Vec2 size_;
    uint64_t serial_;
    static inline uint64_t lastSerial_ = 0;
};

class TextAsset {
  public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

  private:
    std::string name_, text_;
};

class AudioClip {
  public:
    AudioClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

  private:
    std::string name_, file_;
};

// A template: an object tree outside any scene, copied on demand.
class Template {
  public:
    Template(std::string name, std::unique_ptr<Object> root);
    ~Template();
    const std::string& name() const { return name_; }
    Object& root() { return *root_; }

  private:
    std::string name_;
    std::unique_ptr<Object> root_;
};

struct AnimFrame;
class AnimController;

// Where sprites come from besides plain files: the composed-picture library registers itself here.
using SpriteSource = std::function<std::unique_ptr<Sprite>(const std::string& name)>;
using SheetSource = std::function<std::vector<std::string>(const std::string& prefix)>;
// Animations that have no file of their own are asked of these in turn (a game module composes families).
using AnimSource = std::function<std::unique_ptr<AnimController>(const std::string& name)>;

class Resources {
  public:
    // Each returns null (and reports a fault) when nothing has that name; the Find forms report nothing.
    static const Sprite* GetSprite(const std::string& name);
    static const Sprite* FindSprite(const std::string& name);
    static std::vector<const Sprite*> GetSheet(const std::string& name);
    static Template* GetTemplate(const std::string& name);
    static Template* FindTemplate(const std::string& name);
    static const TextAsset* GetText(const std::string& name);
    static const TextAsset* FindText(const std::string& name);
    static const AudioClip* GetClip(const std::string& name);
    static const AudioClip* FindClip(const std::string& name);
    static const AnimController* GetAnim(const std::string& name);

    static void AddSpriteSource(SpriteSource source);
    static void AddSheetSource(SheetSource source);
    static void AddAnimSource(AnimSource source);
    // Frees what nothing refers to. Resources here live as long as the program, and the renderer's cache of
    // rasterised textures is bounded and kept across scenes (a scene visited again is drawn at once), so
    // nothing is freed unless a hook asks for it.
    static void UnloadUnused();
    static std::function<void()> onUnloadUnused;
};

}  // namespace pf
