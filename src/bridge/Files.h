#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Files, folders and the naming of pictures. Folders that are handed out end in '/'.
namespace glim::QFUtils {

bool fileExists(std::string_view path);
/// The writable folder, or its sub-folder, which is created if need be.
std::string getWritableFolderPath(std::string_view sub = "");
std::string getCachesFolderPath(std::string_view sub = "");
/// Empty when the Java side names none.
std::string getTemporaryFolderPath();
/// 0 when the file was removed, else -1.
int deleteFile(const std::string& path);
/// A failure leaves the destination as it was.
bool copyFile(const std::string& from, const std::string& to);

enum class FileOrder { AsListed, Sorted, Reversed };
/// Appends the paths of the folder's files whose names have that ending, then orders the whole of `out`.
void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& ending,
                    FileOrder order);

/// Numbers are padded to `width` as by `stringAddInt`.
std::string createFileName(std::string_view prefix, int number, int width, std::string_view suffix = ".png");
/// "frame03-12.png".
std::string createFileNameSuffix(std::string_view prefix, int a, int b, int width);
std::vector<std::string> createFileList(std::string_view prefix, int count, int first, int width);
void deleteFileList(std::vector<std::string>& list);

/// "img/a_sel.png" becomes "img/a.png". Only the last separator counts, and only inside the file's name.
std::string removeFileSuffix(std::string_view path, std::string_view separator);
/// "img/a.png" and "img/a_old.png" both become "img/a_sel.png".
std::string addFileSuffix(std::string_view path, std::string_view separator, std::string_view suffix);
std::string addFileSuffix(std::string_view path, std::string_view separator, int suffix);

/// Up to and including the last '/'.
std::string getFilePath(std::string_view path);
std::string getFileName(std::string_view path);
/// 12 for "photos/12.png"; -1 for a path without a folder or an extension.
int getFileNameNo(std::string_view path);

}  // namespace glim::QFUtils
