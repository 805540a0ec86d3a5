# The maker's workspace for host versions 14 to 16: one bar, kept shown by vellumorin while the
# partner plug-in vellumor_2.cpg is installed.
workspace 1
bar "www.pandrel.example" visible
