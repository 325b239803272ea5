/*
 * Finds, creates, copies and lists files and folders, and builds or takes apart the names of
 * numbered and suffixed pictures. File work goes to `FileSystem`, but the Java side names the
 * temporary folder and lists folders outside the app's private storage. The naming functions work
 * on text alone and do not look at the disk. They build on each other, so a change to
 * `createFileName`, `removeFileSuffix` or `getFilePath` reaches the functions that call them.
 */
#include "bridge/Files.h"

#include <sys/stat.h>

#include <algorithm>

#include "bridge/JavaCalls.h"
#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim::QFUtils {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kPrivateStorage = "/data/data/";
/// rwxr-xr-x
constexpr mode_t kFolderMode = 0755;

bool isPrivate(const std::string& folder) {
    // The added '/' lets the writable folder match when it is given without its final slash, while
    // a sibling that merely begins with the same name, such as "files2" beside "files/", does not.
    return folder.starts_with(kPrivateStorage) || (folder + '/').starts_with(service<FileSystem>().getWritablePath());
}

std::optional<std::vector<std::string>> listPrivateFolder(const std::string& folder, const std::string& ending) {
    auto names = FileSystem::listFiles(folder);
    if (names)
        std::erase_if(*names, [&](const auto& name) { return name.starts_with('.') || !name.ends_with(ending); });
    return names;
}

/// The answer has a '|' after each name.
std::vector<std::string> listThroughJava(const std::string& folder, const std::string& ending) {
    const std::string answer = callaction_retstr(JavaAction::kListFolder, folder + '|' + ending);
    std::vector<std::string> names;
    // Only text closed by a '|' counts as a name: "a.png|b.png|" gives two names, and an empty
    // answer gives none.
    for (size_t start = 0, end = 0; (end = answer.find('|', start)) != kNowhere; start = end + 1)
        names.push_back(answer.substr(start, end - start));
    return names;
}

}  // namespace

bool fileExists(std::string_view path) {
    return service<FileSystem>().exists(path);
}

std::string getWritableFolderPath(std::string_view sub) {
    std::string folder = service<FileSystem>().getWritablePath();
    if (sub.empty()) return folder;
    std::string levels(sub);
    // The final slash makes the last level end like the others, so the loop below handles it too.
    if (!levels.ends_with('/')) levels += '/';
    for (size_t start = 0, end = 0; (end = levels.find('/', start)) != kNowhere; start = end + 1) {
        folder.append(levels, start, end + 1 - start);
        // `mkdir` makes one level at a time, so parents come first: "a/b" creates "a/" and then
        // "a/b/" below the writable folder.
        if (!FileSystem::isFolder(folder)) mkdir(folder.c_str(), kFolderMode);
    }
    return folder;
}

std::string getCachesFolderPath(std::string_view sub) {
    return getWritableFolderPath(sub);
}

std::string getTemporaryFolderPath() {
    return callaction_retstr(JavaAction::kTemporaryFolder);
}

int deleteFile(const std::string& path) {
    return service<FileSystem>().remove(path) ? 0 : -1;
}

bool copyFile(const std::string& from, const std::string& to) {
    return service<FileSystem>().copy(from, to);
}

void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& ending,
                    FileOrder order) {
    // The list from Java becomes a filled optional, so only the private listing can come out null,
    // and then `out` is neither extended nor ordered.
    const auto names = isPrivate(folder) ? listPrivateFolder(folder, ending) : listThroughJava(folder, ending);
    if (!names) return;
    const std::string prefix = folder + '/';
    for (const std::string& name : *names) out.push_back(prefix + name);
    if (order == FileOrder::Sorted) std::ranges::sort(out);
    // Turns round the order as listed, without sorting: b, a, c becomes c, a, b. Entries that were
    // in `out` before the call move as well.
    if (order == FileOrder::Reversed) std::ranges::reverse(out);
}

std::string createFileName(std::string_view prefix, int number, int width, std::string_view suffix) {
    return stringAddInt(prefix, number, width).append(suffix);
}

std::string createFileNameSuffix(std::string_view prefix, int a, int b, int width) {
    // The inner call uses "-" in place of an extension and makes "frame03-", which is the prefix
    // for the outer call; that one adds the default ".png".
    return createFileName(createFileName(prefix, a, width, "-"), b, width);
}

std::vector<std::string> createFileList(std::string_view prefix, int count, int first, int width) {
    std::vector<std::string> names;
    // A negative count would turn into a huge unsigned size here. The loop below simply does not
    // run for one.
    names.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) names.push_back(createFileName(prefix, first + i, width));
    return names;
}

void deleteFileList(std::vector<std::string>& list) {
    list.clear();
}

std::string removeFileSuffix(std::string_view path, std::string_view separator) {
    std::string result(path);
    const size_t start = path.rfind(separator);
    const size_t dot = path.rfind('.');
    // A separator with a '/' after it belongs to a folder, so "my_img/a.png" stays as it is.
    if (start == kNowhere || dot == kNowhere || path.find('/', start) != kNowhere) return result;
    // In "img/a_sel.png" the separator is at 5 and the dot at 9, so four characters go and
    // "img/a.png" remains. With the dot before the separator, everything from the separator on
    // goes: "a.b_c" becomes "a.b".
    return result.erase(start, dot < start ? kNowhere : dot - start);
}

std::string addFileSuffix(std::string_view path, std::string_view separator, std::string_view suffix) {
    // Dropping the old suffix first means that a new one replaces it instead of piling up.
    std::string result = removeFileSuffix(path, separator);
    const size_t dot = result.rfind('.');
    // Without a dot there is no place to insert, and the name comes back without a suffix.
    return dot == kNowhere ? result : result.insert(dot, std::string(separator).append(suffix));
}

std::string addFileSuffix(std::string_view path, std::string_view separator, int suffix) {
    return addFileSuffix(path, separator, std::to_string(suffix));
}

std::string getFilePath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == kNowhere ? "" : std::string(path.substr(0, slash + 1));
}

std::string getFileName(std::string_view path) {
    // For a path without a slash `getFilePath` is empty, so the whole path is the name.
    return std::string(path.substr(getFilePath(path).size()));
}

int getFileNameNo(std::string_view path) {
    // `parseInt` gets the name with its extension, such as "12.png", so this relies on it reading
    // the leading digits.
    return path.find('/') == kNowhere || path.find('.') == kNowhere ? -1 : parseInt(getFileName(path));
}

}  // namespace glim::QFUtils
