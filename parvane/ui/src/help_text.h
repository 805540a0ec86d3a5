// The paragraph the help tab encodes: how the vector symbols can be designed further.
#pragma once

inline constexpr char16_t kHelpParagraph[] =
    u"有了矢量方格的二维码，就可以根据这个设计很多种样式了，下面3个都是由本插件生成的二维码再进行设"
    u"计和制作的。"
    u"具体要求可以参照本人博客上的文章，网址http://www.pandrel.example/"
    u"，如果批量生成的话，请直接与本人联系，谢谢！";
