c = 0
function count()
  c = c + 1
end
for i = 1, 200000 do
  count()
end
print(c)
