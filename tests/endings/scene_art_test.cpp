// The small scenes of the deaths, the endings and the rebirth prizes are rows of names: a backdrop and props.
// Their parts are optional (a "-" in a row draws nothing), so a name typed wrong draws nothing either,
// without a word: the scene just loses its telling prop. Every name a row or a layer gives must be drawn
// somewhere.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace {

namespace fs = std::filesystem;

fs::path Art() { return pf::assets::Roots().front() / "art"; }

// The ids of the groups of a parts file.
std::set<std::string> Groups(const fs::path& svg) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(svg.c_str())) << svg;
    std::set<std::string> ids;
    for (pugi::xml_node g : doc.document_element().children("g")) ids.insert(g.attribute("id").value());
    return ids;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// What a pictures file names from a parts file: the columns of its rows whose parts take them ("endings/
// props#{p1}"), and the names written out in full ("endings/props#ghost").
struct Named {
    std::string name, where;
};
std::vector<Named> NamedParts(const fs::path& file, const std::string& parts) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::vector<Named> out;
    const std::string prefix = parts + "#";
    for (pugi::xpath_node found : doc.select_nodes("//part")) {
        const std::string src = found.node().attribute("src").value();
        if (!src.starts_with(prefix) || src.find('{') != std::string::npos) continue;
        out.push_back({src.substr(prefix.size()), file.filename().string()});
    }
    static const std::regex column(R"(\{(\w+)\})");
    for (pugi::xpath_node found : doc.select_nodes("//repeat[rows]")) {
        pugi::xml_node repeat = found.node();
        const std::vector<std::string> cols = Words(repeat.attribute("cols").value());
        std::set<size_t> taken;  // the columns that name a part of this file
        for (pugi::xpath_node p : repeat.select_nodes(".//part")) {
            const std::string src = p.node().attribute("src").value();
            std::smatch m;
            if (!src.starts_with(prefix) || !std::regex_search(src, m, column)) continue;
            for (size_t c = 0; c < cols.size(); ++c)
                if (cols[c] == m[1].str()) taken.insert(c);
        }
        std::istringstream rows(repeat.child_value("rows"));
        for (std::string line; std::getline(rows, line);) {
            const std::vector<std::string> row = Words(line);
            if (row.size() != cols.size()) {
                if (!row.empty())
                    ADD_FAILURE() << file.filename() << ": a row of " << row.size() << " for " << cols.size()
                                  << " columns: " << line;
                continue;
            }
            for (size_t c : taken)
                if (row[c] != "-") out.push_back({row[c], file.filename().string() + " row " + row[0]});
        }
    }
    return out;
}

TEST(SceneArt, EveryBackdropAndPropTheDeathsEndingsAndPrizesNameIsDrawn) {
    const std::set<std::string> backdrops = Groups(Art() / "parts/endings/backdrops.svg");
    const std::set<std::string> props = Groups(Art() / "parts/endings/props.svg");
    ASSERT_GT(backdrops.size(), 30u);
    ASSERT_GT(props.size(), 100u);
    for (const char* file : {"endings-deaths.xml", "endings-endings.xml", "endings-bonus.xml"}) {
        const fs::path path = Art() / "pictures" / file;
        for (const auto& [parts, drawn] :
             {std::pair{"endings/backdrops", &backdrops}, {"endings/props", &props}})
            for (const Named& n : NamedParts(path, parts))
                EXPECT_TRUE(drawn->count(n.name))
                    << n.where << " names " << parts << "#" << n.name << ", which is not drawn";
    }
}

}  // namespace
