#pragma once
// Inside the file layer: a relative game path spelt exactly as given ("\" made "/", empty parts
// dropped), which is what ResolvePath answers whenever that path exists on disk. Empty for an
// absolute path or one without parts, whose resolving is ResolvePath's alone.
#include <filesystem>
#include <string>

std::filesystem::path ExactRelativePath(const std::string& GamePath);

// ResolvePath of a relative game path that does not exist as spelt: the search alone.
std::filesystem::path ResolveUnspeltPath(const std::string& GamePath);
