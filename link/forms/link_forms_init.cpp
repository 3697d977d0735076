namespace zv::link {}
