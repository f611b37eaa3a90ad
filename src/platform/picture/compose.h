// Composing declared pictures into SVG documents that the game's SVG reader draws.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture/files.h"
#include "platform/picture/reader.h"

namespace pf::picture {

// Writes the SVG text of pictures, loading the part files it needs once each.
class Composer {
  public:
    Composer(const Files& files, Declarations& declarations, Report report);
    ~Composer();

    // Native size and margins; nothing for an unknown picture. PNG pictures are measured elsewhere.
    std::optional<Info> Measure(const Declared& picture);
    // The document of a picture drawn into pixelW x pixelH (its native size when either is 0); nothing for an
    // unknown picture or a PNG.
    std::optional<std::string> Compose(std::string_view name, const Options& options, float pixelW,
                                       float pixelH);

  private:
    struct Part;
    struct Frame;
    struct Placement;

    const Part* LoadPart(const std::string& logical, const Where& from);
    std::optional<Placement> Place(const Attributes& attributes, float width, float height,
                                   const Where& where);
    void EmitPicture(const Declared& picture, const Args& given, const Frame& frame, std::string& out);
    void EmitStep(const Step& step, const Attributes& attributes, const Frame& frame, std::string& out);
    void EmitInclude(const Step& step, const Attributes& attributes, const Frame& frame, std::string& out);
    void EmitPart(const Step& step, const Attributes& attributes, const Frame& frame, std::string& out);
    void EmitPartBody(const Part& part, std::string_view group, const Placement& placement,
                      const Palette& palette, const Frame& frame, const Where& where, std::string& out);
    bool CheckArgs(const Declared& picture, const Args& given, const Where& where);

    const Files& files_;
    Declarations& declarations_;
    Report report_;
    std::map<std::string, std::unique_ptr<Part>, std::less<>> parts_;
};

}  // namespace pf::picture
