/*
 * Builds the error text for an unfinished install or uninstall: a heading for the operation, one
 * path per line, then advice that differs by operation.
 */
#include "not_done_message.h"

std::u16string NotDoneMessage(Operation operation, const NotDone& notDone) {
  std::u16string text = operation == Operation::Install ? u"安装没有完成，以下文件没有写入：\r\n"
                                                        : u"卸载没有完成，以下文件没有删除：\r\n";
  // The heading ends in CRLF and each path is preceded by another, so a blank line separates the
  // heading from the list.
  for (const std::u16string& line : notDone) text += u"\r\n" + line;
  text +=
      operation == Operation::Install
          ? u"\r\n\r\n原有的文件都保持不变。请关闭CorelDRAW和正在使用这些文件的程序，"
            u"确认磁盘空间足够、文件夹可以写入后，再安装一次。"
          : u"\r\n\r\n请关闭CorelDRAW和正在使用这些文件的程序，确认文件可以删除后，再卸载一次。";
  return text;
}
